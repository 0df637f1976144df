// The title screen's panel sheet, glow frames and the title map's backdrop.
#pragma once

#include "canvas.h"

namespace art {

void PaintPanelSheet(Canvas& c);
void PaintGlowSheet(Canvas& c);
void PaintBackdrop(Canvas& c);

}  // namespace art
