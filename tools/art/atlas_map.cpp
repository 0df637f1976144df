// Reading and checking the atlas map.
#include "tools/art/atlas_map.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace art {

// The fallback stands in only for a missing key. A value that cannot be read throws instead, so a
// typing error in the map does not pass as the default.
int Element::Int(const std::string& key, int fallback) const {
  auto it = params.find(key);
  if (it == params.end()) return fallback;
  try {
    return std::stoi(it->second);
  } catch (const std::exception&) {
    throw std::runtime_error("element " + name + ": " + key + " is not a number");
  }
}

// A key given with nothing after the "=" counts as present and yields an empty string, not the
// fallback.
std::string Element::Str(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

// If two elements share a name, the first in file order wins. The pointer leads into the map's own
// elements, so it holds only while they are neither changed nor destroyed; the same goes for
// InAtlas.
const Element* AtlasMap::Find(const std::string& name) const {
  for (const Element& e : elements)
    if (e.name == name) return &e;
  return nullptr;
}

std::vector<const Element*> AtlasMap::InAtlas(const std::string& atlas) const {
  std::vector<const Element*> out;
  for (const Element& e : elements)
    if (e.atlas == atlas) out.push_back(&e);
  return out;
}

// Names come in the order of their first rectangle, which keeps the order of the reported problems
// steady.
std::vector<std::string> AtlasMap::Atlases() const {
  std::vector<std::string> out;
  for (const Element& e : elements)
    if (std::find(out.begin(), out.end(), e.atlas) == out.end()) out.push_back(e.atlas);
  return out;
}

// The whole word must be digits after an optional minus: "-5" passes, while "", "-", "+5" and
// "3.5" are refused and leave out untouched.
static bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  out = std::stoi(s);
  return true;
}

static std::string Trim(const std::string& s) {
  // The "\r" matters for files with Windows line ends, since getline removes only the "\n".
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Stops at the first bad line, with its number in error. Results are appended to out, so elements
// from the lines before a failure remain in it.
bool ParseAtlasMap(const std::string& text, AtlasMap& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::string body = line, note;
    // The bar is cut off before anything else, so a "|" cannot be part of a name or parameter, and
    // later bars belong to the note.
    size_t bar = line.find('|');
    if (bar != std::string::npos) {
      body = line.substr(0, bar);
      note = Trim(line.substr(bar + 1));
    }
    body = Trim(body);
    // Skipped lines have already been counted, so error numbers match the file. Past this check
    // the body has at least one word, which makes w[0] valid.
    if (body.empty() || body[0] == '#') continue;
    std::istringstream words(body);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    // Returns false so that a caller can set the error and leave in one statement.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (w[0] == "rect") {
      if (w.size() < 8) return fail("a rect needs atlas, x, y, w, h, name and look");
      Element e;
      e.atlas = w[1];
      if (!ParseInt(w[2], e.x) || !ParseInt(w[3], e.y) || !ParseInt(w[4], e.w) || !ParseInt(w[5], e.h))
        return fail("x, y, w and h must be whole numbers");
      e.name = w[6];
      e.look = w[7];
      for (size_t k = 8; k < w.size(); ++k) {
        // The first "=" splits the word, so "a=b=c" gives key a and value "b=c". A repeated key
        // keeps its last value.
        size_t eq = w[k].find('=');
        if (eq == std::string::npos || eq == 0) return fail("parameter \"" + w[k] + "\" is not KEY=VALUE");
        e.params[w[k].substr(0, eq)] = w[k].substr(eq + 1);
      }
      if (note.empty()) return fail("rect " + e.name + " says nothing about who draws it");
      e.from = note;
      e.line = number;
      out.elements.push_back(std::move(e));
    } else if (w[0] == "meant") {
      if (w.size() != 3) return fail("a meant line names two rectangles");
      if (note.empty()) return fail("a meant line needs its reason");
      // The names are not looked up here but in FindProblems, so a meant line may stand before its
      // rectangles.
      out.meant.push_back({w[1], w[2], note, number});
    } else {
      return fail("unknown line kind \"" + w[0] + "\"");
    }
  }
  return true;
}

// The size is measured from (0, 0) to the farthest right and bottom edges: 20 x 5 at (10, 0) and 4
// x 4 at (0, 8) give 30 x 12.
Size PictureSize(const AtlasMap& map, const std::string& atlas) {
  Size s;
  for (const Element& e : map.elements)
    if (e.atlas == atlas) {
      s.w = std::max(s.w, e.x + e.w);
      s.h = std::max(s.h, e.y + e.h);
    }
  return s;
}

// Adds up covered grid cells, so overlapping rectangles count once. For 10 x 10 at (0, 0) and 10 x
// 5 at (10, 0), the picture is 20 x 10, 150 of 200 pixels are covered, and the share is 0.25.
double UnusedShare(const AtlasMap& map, const std::string& atlas) {
  const Size size = PictureSize(map, atlas);
  // Also keeps the division at the end from dividing by zero.
  if (size.w <= 0 || size.h <= 0) return 0;
  // The covered area on the grid of the rectangles' own edges.
  std::vector<const Element*> rects = map.InAtlas(atlas);
  std::vector<int> xs, ys;
  for (const Element* e : rects) {
    xs.insert(xs.end(), {e->x, e->x + e->w});
    ys.insert(ys.end(), {e->y, e->y + e->h});
  }
  for (auto* v : {&xs, &ys}) {
    // unique drops only equal neighbours, so the edges must be sorted first.
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  double covered = 0;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      for (const Element* e : rects) {
        // Every rectangle edge is a grid line, so a cell lies wholly inside a rectangle or wholly
        // outside it, and testing its corners is enough.
        if (e->x <= xs[i] && xs[i + 1] <= e->x + e->w && e->y <= ys[j] && ys[j + 1] <= e->y + e->h) {
          covered += double(xs[i + 1] - xs[i]) * double(ys[j + 1] - ys[j]);
          break;
        }
      }
    }
  }
  return 1 - covered / (double(size.w) * double(size.h));
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one starting there are neighbours.
bool Overlaps(const Element& a, const Element& b) {
  return a.atlas == b.atlas && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Gathers all problems instead of stopping at the first; an empty list means the map passed.
std::vector<std::string> FindProblems(const AtlasMap& map) {
  std::vector<std::string> problems;
  std::set<std::string> names;
  for (const Element& e : map.elements) {
    // Names must be unique because Find and the meant pairs go by name alone.
    if (!names.insert(e.name).second) problems.push_back("two rectangles are named " + e.name);
    if (e.w <= 0 || e.h <= 0) problems.push_back(e.name + " is empty");
    if (e.x < 0 || e.y < 0) problems.push_back(e.name + " starts left of or above its picture");
  }
  for (const std::string& atlas : map.Atlases()) {
    Size s = PictureSize(map, atlas);
    if (s.w > kMaxPictureSide || s.h > kMaxPictureSide)
      problems.push_back("picture " + atlas + " is " + std::to_string(s.w) + " x " + std::to_string(s.h) +
                         ", beyond " + std::to_string(kMaxPictureSide));
    const double unused = UnusedShare(map, atlas);
    // A share exactly at the limit still passes. The message rounds to whole percents, so it can
    // show the same number twice.
    if (unused > kMaxUnusedShare) {
      problems.push_back("picture " + atlas + " leaves " + std::to_string(std::lround(unused * 100)) +
                         "% of its pixels unused, more than " +
                         std::to_string(std::lround(kMaxUnusedShare * 100)) +
                         "%: pack its open rectangles closer");
    }
  }
  // Puts the smaller name first, so a meant line covers its pair in either order. Parsed names
  // contain no whitespace, so the "\n" keeps different pairs apart.
  auto key = [](const std::string& a, const std::string& b) { return a < b ? a + "\n" + b : b + "\n" + a; };
  std::set<std::string> allowed;
  for (const MeantOverlap& m : map.meant) {
    const Element* a = map.Find(m.a);
    const Element* b = map.Find(m.b);
    std::string where = "meant line " + std::to_string(m.line) + ": ";
    if (!a || !b) {
      problems.push_back(where + "names an unknown rectangle");
      continue;
    }
    // A meant line whose rectangles no longer overlap is reported too, so outdated exceptions do
    // not linger.
    if (!Overlaps(*a, *b)) problems.push_back(where + m.a + " and " + m.b + " do not overlap");
    allowed.insert(key(m.a, m.b));
  }
  const auto& all = map.elements;
  // Starting j at i + 1 checks each pair once and never an element against itself. The allowed
  // pairs must be complete by now.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (Overlaps(all[i], all[j]) && !allowed.count(key(all[i].name, all[j].name)))
        problems.push_back(all[i].name + " overlaps " + all[j].name + " in picture " + all[i].atlas);
  return problems;
}

std::string ReadTextFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, so any "\r" is left for Trim to remove.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace art
