// Where the title screen's pictures lie: the cells of the panel sheet
// "map\login\Login (ui)", the glow frames of "map\login\Login (effect)", and
// where the title panel's own elements stand. The title screen draws from
// these cells and the picture generator paints them, so both agree.
#pragma once

#include <cstdint>

namespace titleArt {

struct Cell {
  int16_t x, y, w, h;
};

// Buttons come in a row of cells side by side: normal, hovered, pressed and,
// for buttons that can be unavailable, disabled.
struct ButtonCells {
  Cell normal;
  int16_t states;  // 3 or 4
  constexpr Cell State(int s) const {
    return {static_cast<int16_t>(normal.x + s * normal.w), normal.y, normal.w, normal.h};
  }
};
enum ButtonState { kNormal = 0, kHovered = 1, kPressed = 2, kDisabled = 3 };

// The panel sheet.
constexpr int16_t kSheetWidth = 1024;
constexpr int16_t kSheetHeight = 704;

constexpr Cell kLogo = {0, 0, 420, 140};
// Title panel buttons.
constexpr ButtonCells kTitleStart = {{0, 150, 160, 40}, 3};
constexpr ButtonCells kTitleLink = {{0, 195, 160, 40}, 3};
constexpr ButtonCells kTitleQuit = {{0, 240, 160, 40}, 3};
// Slot panel buttons.
constexpr ButtonCells kSlotStart = {{0, 288, 130, 34}, 4};
constexpr ButtonCells kSlotCreate = {{0, 326, 130, 34}, 4};
constexpr ButtonCells kSlotDelete = {{0, 364, 130, 34}, 4};
// The blinking element: its three looks sit at these rows of the sheet.
constexpr int16_t kBlinkX = 0;
constexpr int16_t kBlinkWidth = 96;
constexpr int16_t kBlinkHeight = 40;
constexpr int16_t kBlinkOpenRow = 483;
constexpr int16_t kBlinkHalfRow = 443;
constexpr int16_t kBlinkShutRow = 403;
// Creation panel buttons.
constexpr ButtonCells kCreate = {{100, 403, 72, 40}, 4};
constexpr ButtonCells kCancel = {{100, 447, 76, 40}, 3};
// The developer's clone button (its label is drawn over it).
constexpr ButtonCells kClone = {{100, 491, 57, 44}, 3};
// The look rows' arrows: minus and plus, each normal and hovered.
constexpr Cell kArrowMinus = {0, 540, 13, 15};
constexpr Cell kArrowMinusHover = {13, 540, 13, 15};
constexpr Cell kArrowPlus = {26, 540, 13, 15};
constexpr Cell kArrowPlusHover = {39, 540, 13, 15};
// The marker under the selected figure.
constexpr Cell kMarker = {60, 540, 15, 10};
// The link captions' icon.
constexpr Cell kLinkIcon = {80, 540, 14, 14};
// The card of a hovered figure.
constexpr Cell kCard = {0, 560, 160, 112};

// The glow sheet: ten frames one above the other.
constexpr int16_t kGlowWidth = 120;
constexpr int16_t kGlowFrameHeight = 168;
constexpr int16_t kGlowFrames = 10;

// Title panel positions, relative to its rest (camera y 1725).
constexpr int16_t kLogoX = 190, kLogoY = 96;
constexpr int16_t kBlinkPosX = 352, kBlinkPosY = 56;
constexpr int16_t kTitleButtonX = 320;
constexpr int16_t kTitleStartY = 300;
constexpr int16_t kTitleLinkY = 350;
constexpr int16_t kTitleQuitY = 400;

// The card's texts, relative to the card.
constexpr int16_t kCardClassX = 10, kCardClassY = 8;
constexpr int16_t kCardJobX = 10, kCardJobY = 26;
constexpr int16_t kCardLevelX = 110, kCardLevelY = 26;
constexpr int16_t kCardStatX[2] = {52, 132};  // value columns of STR/INT and DEX/LUK
constexpr int16_t kCardStatY[2] = {58, 82};

// The slot panel backdrop and the creation panel's captions are part of the
// title map's main picture (the map "map\Login\Login" loads it).
constexpr int16_t kBackdropWidth = 800;
constexpr int16_t kBackdropHeight = 2325;

}  // namespace titleArt
