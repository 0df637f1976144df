// The 3 x 5 pixel letters of the smallest labels (menu-bar captions, shop
// captions, font 9), where a rasterised face would not be legible.
#pragma once

#include <string>

#include "tools/art/canvas.h"

namespace art {

// Whether the pixel letter of code c (small letters as capitals) is set at
// column x (0..2) and row y (0..4); false for codes without a letter.
bool PixelLetterBit(int code, int x, int y);
bool HasPixelLetter(int code);
// Pen advance of a pixel letter at scale 1: 4 (3 for "1", "I", ".", ":").
int PixelAdvance(int code);
int PixelTextWidth(const std::string& text);
// Draws text with its top left at (x, y), each pixel scale x scale.
void DrawPixelText(View& v, int x, int y, const std::string& text, Rgba colour, int scale = 1);

}  // namespace art
