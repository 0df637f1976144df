// Helpers shared by the title screen's drawing and input code: drawing a
// cell of the panel sheet at a panel position, mouse tests in panel
// coordinates, buttons with their looks, and the title screen's sounds.
#pragma once

#include <cstdint>

#include "world/title_art.h"

namespace login {

// The title screen's fonts (the metrics are data of the table file).
constexpr int32_t kLabelFont = 12;
constexpr int32_t kRowFont = 14;
constexpr int32_t kCardFont = 6;
constexpr int32_t kCaptionFont = 14;
// The name tag's text row under the slot figures.
constexpr int32_t kNameTagRow = 155;
// The focus id of the creation panel's name field.
constexpr int32_t kNameFieldId = 520 + 100 * 187;

// Draws cell c of image slot `image` at panel position (x, panelY): the
// screen shows the panel from the camera's y down.
void DrawPanelCell(int32_t image, const titleArt::Cell& c, int32_t x, int32_t panelY, float opacity = 1.0f);
// Is the mouse within x0..x1 and y0..y1 of the panel (inclusive)?
bool MouseInPanel(int32_t x0, int32_t x1, int32_t y0, int32_t y1);
// Is the mouse within x0..x1 and y0..y1 of the screen (inclusive)?
bool MouseInScreen(int32_t x0, int32_t x1, int32_t y0, int32_t y1);

// Draws a button at panel position (x, y). An enabled button with an id
// answers the mouse over its own cell, or over the hover rectangle given
// (x0 < 0: its cell): it then shows its hovered look (pressed while a mouse
// button is held), becomes login::hoverId and the result is true. A button
// without an id (0) is drawn in its normal look.
struct HoverRect {
  int32_t x0 = -1, x1 = -1, y0 = -1, y1 = -1;
};
bool DrawPanelButton(const titleArt::ButtonCells& b, int32_t x, int32_t y, bool enabled, int32_t id,
                     HoverRect hover = {});

// The blinking element of the title panel; its timer counts down each frame.
void DrawBlinkElement();

void PlayTitleSound(int32_t id);

// Set while a link caption is what the mouse is over: the captions share
// their ids with panel elements, and a click on a caption always opens its
// link.
extern bool captionHovered;

// The creation panel of slot s (camera below 350).
void DrawCreationPanel(int32_t slot);
// Is arrow `id` of the creation panel usable for the character being made
// (not at its limit, and the class lets the look change)?
bool ArrowUsable(int32_t id);
// The release on arrow `id`: steps its value by `step` within its range.
void ApplyArrow(int32_t id, int32_t step);

}  // namespace login
