// Reads back the texts a tooltip or window drew: the recorded glyph draws of
// the font atlas, decoded with the test fonts of the render rig (font f has
// cells f + 4 wide in row 100 f), joined into lines by their y.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/render_rig.h"

namespace tooltip_text {

struct Line {
  int x = 0, y = 0;
  std::string text;
  std::vector<int> fonts;  // the font of each character
};

// The glyphs of atlas 5 drawn since the log was cleared, as lines: glyphs at
// one y that follow each other within 20 pixels form one line; a gap wider
// than the pen's advance is one space.
inline std::vector<Line> Lines(const rig::Recording& r) {
  std::vector<Line> lines;
  struct Pen {
    size_t line;
    int x;
  };
  std::vector<Pen> pens;
  for (const auto& d : r.Draws(r.Atlas(5))) {
    int f = static_cast<int>(d.src.y) / 100;
    if (f < 1 || f > 27 || d.src.h != 10) continue;
    char c = static_cast<char>(32 + static_cast<int>(d.src.x) / (f + 4));
    int x = static_cast<int>(d.dst.x), y = static_cast<int>(d.dst.y);
    Line* line = nullptr;
    for (Pen& p : pens) {
      Line& l = lines[p.line];
      if (l.y == y && x >= p.x - 16 && x <= p.x + 20) {
        if (x > p.x) l.text += ' ';
        line = &l;
        p.x = x + rig::Adv(f, c);
        break;
      }
    }
    if (!line) {
      lines.push_back({x, y, {}, {}});
      pens.push_back({lines.size() - 1, x + rig::Adv(f, c)});
      line = &lines.back();
    }
    line->text += c;
    line->fonts.push_back(f);
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return lines;
}

inline std::vector<std::string> Texts(const rig::Recording& r) {
  std::vector<std::string> out;
  for (const Line& l : Lines(r)) out.push_back(l.text);
  return out;
}

}  // namespace tooltip_text
