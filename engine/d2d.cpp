// Module d2d, its engine part: the state the text primitives, the widgets and
// the renderer's dimming share, and its reset.
#include "engine/d2d.h"

namespace d2d {

std::array<WidgetCell, 16> widgetState{};
int32_t helpIndex = 0;
float fadeAlpha = 1;
bool fadeActive = false;

// Every engine-side variable of the module back to its value at start.
void Reset() {
  widgetState = {};
  helpIndex = 0;
  fadeAlpha = 1;
  fadeActive = false;
}

}  // namespace d2d
