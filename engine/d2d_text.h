// Module d2d: the bitmap-font text primitives every screen draws with (from
// the font atlas, image 5), and the small state they share with the widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/byte_text.h"

namespace d2d {

// One element of d2d::widgetState: some elements hold a phase (single),
// others a whole number (whole).
struct WidgetCell {
  float single = 0;
  int32_t whole = 0;
};
// 0, 1, 2: coin-icon phases of DrawPlaceTag, DrawTextCenteredShadowed and
// DrawPriceTag; 3: the text-field caret phase; 4: the input box latched on
// press; 5 and up: the dialogue scenes, the reward popup and the editors.
extern std::array<WidgetCell, 16> widgetState;
// The help entry to show this frame (0 none).
extern int32_t helpIndex;

void DrawText(int32_t font, const std::string& text, int32_t x, int32_t y);
void DrawTextAtRow(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t row);
int32_t MeasureText(int32_t font, const std::string& text);
void DrawTextCentered(int32_t font, const std::string& text, int32_t x, int32_t y);
void DrawTextRightAligned(int32_t font, const std::string& text, int32_t x, int32_t y);
// A price above 0 shows the coin above the centre, in its "cannot pay" look
// when cannotPay is set.
void DrawTextCenteredShadowed(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t row,
                              int32_t secondRow, int32_t shadowOffset, int32_t price, bool cannotPay);
void DrawTextCenteredWithIcons(int32_t icon, const std::string& text, int32_t x, int32_t y);
void DrawLevelRange(int32_t a, int32_t b, int32_t x, int32_t y);
// The coin takes its "cannot pay" look when cannotPay is set (login::CannotPay).
void DrawPriceTag(int32_t amount, int32_t x, int32_t y, bool cannotPay);
// A "$" in the text draws the coin, in its "cannot pay" look when cannotPay
// is set (the travel fare: !world::canAffordTravel).
void DrawPlaceTag(const std::string& text, int32_t x, int32_t y, bool cannotPay);
void DrawByteText(int32_t font, const ByteText& text, int32_t x, int32_t y);
std::string ByteTextToString(const ByteText& text);
void DrawWrappedByteText(int32_t font, const ByteText& text, int32_t x, int32_t y, int32_t rowOffset,
                         int32_t width);
void DrawBulletWrappedByteText(int32_t font, const ByteText& text, int32_t x, int32_t y, int32_t rowOffset);
int16_t MeasureWrappedByteTextHeight(int32_t font, const ByteText& text, int32_t width);
void DrawWrappedOutlinedText(int32_t font, const std::string& text, int32_t x, int32_t y, int32_t fillRow,
                             int32_t outlineRow, int32_t width);
void DrawOutlinedText(const std::string& text, int32_t x, int32_t y, int32_t fillRow, int32_t outlineRow);
void DrawOutlinedTextNarrow(const std::string& text, int32_t x, int32_t y, int32_t fillRow);
void DrawOutlinedTextFixedRows(const std::string& text, int32_t x, int32_t y);
void DrawScrollingLabel(const std::string& text, int32_t x, int32_t y, float& offset, bool& direction,
                        int32_t outlineRow);
void DrawTwoLineLabel(const std::string& text, int32_t x, int32_t y, int32_t firstRow, int32_t secondRow,
                      int32_t breakPosition);
void DrawFloatingNumber(const std::string& text, float& timer, int32_t x, int32_t y, int32_t height,
                        int32_t codeBase);
bool DrawFlowTextItem(const std::string& text, int32_t& x, int32_t& y, bool& started);
void DrawBannerText(const std::string& text, int32_t x, int32_t y, float& opacity);
int32_t MeasureBannerText(const std::string& text);
// Width of a text in the button font (font 13 advances).
int32_t MeasureButtonText(const std::string& text);

}  // namespace d2d
