// The item icons: content/icons.txt gives each icon number a simple look
// (a sword, a shield, a potion ...) and colours; the icon painter draws them
// into the 46 x 46 cells of atlas 4.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace art {

struct IconSpec {
  int number = 0;
  std::string shape;
  std::map<std::string, std::string> params;
  std::string what;  // the description after "|"
  std::string Str(const std::string& key, const std::string& fallback) const;
};

bool ParseIcons(const std::string& text, std::vector<IconSpec>& out, std::string& error);

// Draws one item icon into a 46 x 46 view; false when the shape is unknown.
bool DrawItemIcon(View& v, const IconSpec& icon);
// The look of an icon number without a cell (a question-mark bag).
void DrawUnknownIcon(View& v);
std::vector<std::string> ItemIconShapes();

}  // namespace art
