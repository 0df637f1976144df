// The document editor's panel beside the page number: the text mode's
// buttons and style palette (the page-command mode has its own panel), and
// the click dispatch of both modes.
#pragma once

#include <cstdint>

#include "story/npc_records.h"

namespace d2d::docedit {

// Where style s's swatch is in the atlas and on the panel.
struct Swatch {
  int32_t sourceX = 0, sourceY = 0;
  int32_t x = 0, y = 0;
};
Swatch SwatchOf(int32_t style);

// The panel mode (0 text, 1 page commands): the low byte of widgetState[11].
int32_t PanelMode();

// Draws the panel of the current mode and runs the latched click.
void DrawPanelAndDispatch(Document& doc);

}  // namespace d2d::docedit
