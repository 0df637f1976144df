// The painters of the atlas elements: each look of the atlas map names one
// painter, which draws the element inside its rectangle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/art/atlas_map.h"
#include "tools/art/canvas.h"
#include "tools/art/glyphs.h"
#include "tools/art/icons.h"
#include "tools/art/keyboard.h"

namespace art {

struct Context {
  Faces& faces;
  const std::vector<FontSpec>& fonts;
  const std::vector<IconSpec>& icons;
  const std::vector<KeyCapPlace>& keyCaps;  // the options keyboard, screen coordinates
  // Filled by the item-icon painter: icon number -> cell corner in atlas 4.
  std::map<int, std::pair<int, int>> iconCells;

  const FontSpec& Font(int number) const;
};

using Painter = void (*)(View& v, const Element& e, Context& ctx);

// The painter of a look, or null when the map names a look nobody draws.
Painter FindPainter(const std::string& look);
std::vector<std::string> KnownLooks();

// Painter tables of the look groups (one file each).
void AddGlyphLooks(std::map<std::string, Painter>& out);
void AddWidgetLooks(std::map<std::string, Painter>& out);
void AddSpriteLooks(std::map<std::string, Painter>& out);
void AddAnimationLooks(std::map<std::string, Painter>& out);
void AddPanelLooks(std::map<std::string, Painter>& out);
void AddIconLooks(std::map<std::string, Painter>& out);
void AddSceneryLooks(std::map<std::string, Painter>& out);

// Shared drawing helpers of the painters.
// A raised box: body gradient, a light top-left edge, a dark outline.
void RaisedBox(View& v, int x, int y, int w, int h, int radius, Rgba top, Rgba bottom, Rgba outline);
// A sunken box: darker inside, light bottom-right edge.
void SunkenBox(View& v, int x, int y, int w, int h, int radius, Rgba fill, Rgba outline);
// The window look of the game: outlined panel with a title band.
void WindowPanel(View& v, int x, int y, int w, int h, int titleHeight);
// Frames of an animation: the sub-window of frame n (frames run down, or to
// the right with dir=right).
View FrameView(View& v, const Element& e, int frames, int n);

}  // namespace art
