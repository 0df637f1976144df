// The import of a developer foothold text ("Path" and "Life" points) into a
// map's spawn record: the points become nodes, linked into walkable chains
// from every START and along the second branch of every fork.
#include <algorithm>
#include <cctype>
#include <span>

#include "base/text_lines.h"
#include "world/mob.h"

namespace mob {

namespace {

// Field 0 is the keyword, fields 1..10 its values; characters of later
// fields are dropped.
constexpr textlines::Rules kFootholdRules{textlines::Equals::EndsKeyword, 10};

struct Point {
  int16_t x = 0, y = 0;
  uint8_t type = 0;
  float slope = 0;
  int16_t mob = 0;
};

class Linker {
 public:
  Linker(SpawnRecord& rec, const std::vector<Point>& points) : rec_(rec), points_(points) {
    for (const Point& p : points) maxX_ = std::max<int32_t>(maxX_, p.x);
  }

  // The point a walker reaches going right from node b: step x by 1 and y
  // by the slope, and take the lowest-numbered other point at that x within
  // 3 px of the line. The walk stops past the rightmost point; 0 when none.
  int16_t NextPoint(int32_t b, float slope) const {
    const FootholdNode& from = rec_.nodes[b];
    float y = from.y;
    for (int32_t x = from.x + 1; x <= maxX_; ++x) {
      y += slope;
      for (size_t j = 0; j < points_.size(); ++j) {
        const Point& p = points_[j];
        if (static_cast<int32_t>(j + 1) == b || p.x != x) continue;
        if (p.y - 3 < y && y < p.y + 3) return static_cast<int16_t>(j + 1);
      }
    }
    return 0;
  }

  // Steep and hanging points (ropes, left ledges, merges) are searched from
  // level.
  float SearchSlope(int32_t n) const {
    const Point& p = points_[static_cast<size_t>(n - 1)];
    if (p.type == NodeType::Rope || p.type == NodeType::StartOrGo || p.type == NodeType::Merge) return 0;
    return p.slope;
  }

  void Copy(int32_t n) {
    const Point& p = points_[static_cast<size_t>(n - 1)];
    FootholdNode& node = rec_.nodes[n];
    node.x = p.x;
    node.y = p.y;
    node.type = p.type;
  }

  FootholdNode& Node(int32_t n) { return rec_.nodes[n]; }
  uint8_t PointType(int32_t n) const { return points_[static_cast<size_t>(n - 1)].type; }
  int32_t count() const { return static_cast<int32_t>(points_.size()); }

 private:
  SpawnRecord& rec_;
  const std::vector<Point>& points_;
  int32_t maxX_ = 0;
};

// Chains from every START, left to right, until an END, a merge already
// entered, or a point that leads nowhere.
void LinkStartChains(Linker& l) {
  for (int32_t k = 1; k <= l.count(); ++k) {
    if (l.PointType(k) != NodeType::Start) continue;
    l.Copy(k);
    l.Node(k).prev = 0;
    int32_t current = k;
    // Each step moves right, so a chain has at most one step per point.
    for (int32_t guard = 0; guard < l.count(); ++guard) {
      int16_t next = l.NextPoint(current, l.SearchSlope(current));
      l.Node(current).next = next;
      if (next == 0) break;
      uint8_t type = l.PointType(next);
      if (type == NodeType::End) {
        l.Copy(next);
        l.Node(next).prev = static_cast<int16_t>(current);
        break;
      }
      if (type == NodeType::Merge && l.Node(next).prev != 0) {
        l.Node(next).alt = static_cast<int16_t>(current);
        break;
      }
      if (type == NodeType::Plain || (type >= NodeType::Wall && type <= NodeType::Merge)) {
        l.Copy(next);
        l.Node(next).prev = static_cast<int16_t>(current);
        current = next;
        continue;
      }
      break;  // a START or an unknown type keeps only the link into it
    }
  }
}

// The second branch of every fork, from level, until an END, a START, a fork
// or a merge.
void LinkForkBranches(Linker& l) {
  for (int32_t f = 1; f <= l.count(); ++f) {
    if (l.Node(f).type != NodeType::Fork) continue;
    int16_t alt = l.NextPoint(f, 0);
    l.Node(f).alt = alt;
    if (alt == 0) continue;
    l.Copy(alt);
    int32_t c = alt, pred = f;
    for (int32_t guard = 0; guard < l.count(); ++guard) {
      l.Node(c).prev = static_cast<int16_t>(pred);
      if (l.Node(c).type == NodeType::End) break;
      int16_t next = l.NextPoint(c, l.SearchSlope(c));
      l.Node(c).next = next;
      if (next == 0) break;
      l.Copy(next);
      uint8_t type = l.Node(next).type;
      if (type == NodeType::End) {
        l.Node(next).prev = static_cast<int16_t>(c);
        break;
      }
      if (type == NodeType::Start || type == NodeType::Fork || type >= NodeType::Merge) break;
      pred = c;
      c = next;
    }
  }
}

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

void ImportFootholdLines(SpawnRecord& record, const std::string& text) {
  std::vector<Point> points;
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  textlines::ForEachLine(bytes, kFootholdRules, [&](const textlines::Line& line) {
    Point p;
    if (line.keyword == "Path") {
      p.x = line.Integer(0);
      p.y = line.Integer(1);
      p.type = static_cast<uint8_t>(line.Integer(2));
      p.slope = line.Single(3);
    } else if (line.keyword == "Life") {
      p.mob = static_cast<int16_t>(FindTemplateByName(Upper(line.Text(0))));
      p.x = line.Integer(1);
      p.y = line.Integer(2);
      p.type = static_cast<uint8_t>(line.Integer(3));
      p.slope = line.Single(4);
    } else {
      return;
    }
    if (points.size() < 32767) points.push_back(p);
  });

  record.nodeCount = static_cast<int16_t>(points.size());
  if (points.empty()) return;
  footholdsDirty = true;
  record.nodes.Allocate(1, record.nodeCount);
  for (int32_t n = 1; n <= record.nodeCount; ++n)
    record.nodes[n].mob = points[static_cast<size_t>(n - 1)].mob;

  Linker linker(record, points);
  LinkStartChains(linker);
  LinkForkBranches(linker);
}

}  // namespace mob
