// The chibi sheets of the demo and the hair tables that describe them.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "world/chibi_manager.h"

namespace art {

// Hair cells: every style is one row of 48 x 56 cells, both layers placed at
// (-5, -4) from the figure.
constexpr int32_t kHairCellW = 48, kHairCellH = 56, kHairRows = 8;
constexpr int32_t kHairOffsetX = -5, kHairOffsetY = -4;
constexpr int32_t kHairSheetW = 3220 + 16 * kHairCellW, kHairSheetH = kHairRows * kHairCellH;
// Face cells: 39 x 16, one row per eye colour, drawn 14 rows below the figure's top.
constexpr int32_t kFaceCellW = 39, kFaceCellH = 16, kFaceRows = 6, kFaceOffsetY = 14;
constexpr int32_t kFaceSheetW = 2 * 1053, kFaceSheetH = kFaceRows * kFaceCellH;
// Bodies: twelve rows.
constexpr int32_t kBodySheetW = 2 * 117, kBodySheetH = 12 * 64;

void PaintBodySheet(Canvas& c);
void PaintFaceSheet(Canvas& c);
void PaintHairSheet(Canvas& c);
HairTables BuildHairTables();

}  // namespace art
