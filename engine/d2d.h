// Module d2d, its engine part: the bitmap-font text primitives every screen
// draws with (from the font atlas, image 5), the immediate-mode widgets (each
// draws its control where it is told and reports whether the mouse is over
// it; screens turn hover into clicks with a press-then-release latch), the
// small state they share, and the dimming while an NPC is hovered.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/byte_text.h"
#include "base/random.h"

namespace d2d {

// The fonts of the table file that the text primitives and widgets draw
// with by number, named by what they draw.
namespace FontNumber {
enum : int32_t {
  Levels = 1,           // level ranges
  InputField = 3,       // the text of input boxes
  TitleBar = 4,         // the title bar's text
  Tag = 6,              // place tags and flowing text items
  IconText = 12,        // text with icons, banner titles
  Button = 13,          // buttons, labels, name tags, price tags
  Outlined = 14,        // outlined text, captions
  OutlinedNarrow = 15,  // narrow outlined text; a second glyph block 950 px to the right
  FloatingNumber = 16,  // numbers rising over the map
  NameTab = 18,         // the name tab of the dialogue box
  PageText = 19,        // dialogue text, link names
  Help = 21,            // help tooltips
  PageTextSecond = 22,  // the second face of dialogue text
  TagPrice = 25,        // a place tag's text after its "$"
  Banner = 27,          // banners
};
}

// ------------------------------------------------------------ text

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

// ------------------------------------------------------------ widgets

// The press-then-release latch of a screen's controls, over the screen's own
// hovered and pressed ids (or, made without them, over ids of its own). Each
// frame starts with nothing hovered; the controls drawn report hover (later
// ones win); a press latches the hovered control, and a release acts only on
// that same control.
template <class Id = int32_t>
class ControlLatch {
 public:
  ControlLatch() : hovered_(own_[0]), pressed_(own_[1]) {}
  ControlLatch(Id& hovered, Id& pressed) : hovered_(hovered), pressed_(pressed) {}
  ControlLatch(const ControlLatch&) = delete;
  ControlLatch& operator=(const ControlLatch&) = delete;

  void BeginFrame() { hovered_ = 0; }
  void Hover(bool over, Id id) {
    if (over) hovered_ = id;
  }
  // Latches the hovered control (with take false: nothing).
  void Press(bool take = true) { pressed_ = take ? hovered_ : Id{0}; }
  // Is the control under the release the one latched by the press (both
  // nothing counts)? The latch stays as it is.
  bool ReleasedOnPressed() const { return hovered_ == pressed_; }
  // The control to act on (0 none); the latch is emptied.
  Id Release() {
    Id id = hovered_ != 0 && hovered_ == pressed_ ? hovered_ : Id{0};
    pressed_ = 0;
    return id;
  }

 private:
  Id own_[2] = {0, 0};
  Id& hovered_;
  Id& pressed_;
};

bool DrawButton(const std::string& text, int32_t x, int32_t y, int32_t width, int32_t look, int32_t colour,
                bool rightAligned);
void DrawLabelBox(const std::string& text, int32_t x, int32_t y, int32_t width, bool rightAligned);
bool DrawSmallButton(int32_t x, int32_t y);
void DrawNameTag(const std::string& text, int32_t x, int32_t y, int32_t textRow);
void DrawCaptionLabel(int32_t caption, int32_t boxRow, int32_t x, int32_t y, int32_t firstRow,
                      int32_t secondRow);
bool DrawEntryTag(const std::string& text, int32_t x, int32_t y, int32_t visibility);
void DrawHelpLabel(const ByteText& text, int32_t x, int32_t y, int32_t helpId);
void DrawHelpTooltip();
// The box and caption of the small tooltip over the mouse (the reward and
// objectives tooltips): left of the mouse near the right edge, else right of
// it; a caption of 30 characters or more in the narrow font. Returns its left x.
int32_t DrawTooltipBox(const std::string& caption);
void DrawRewardTooltip(int32_t iconCode, const std::string& caption, int32_t amount, int32_t iconRow,
                       int32_t secondAmount);
// A one-line field bound to a value; its focus id is x + 100 y. Modes: 0 and
// 99 free text, 1 upper-case text, 2 a Byte, 3 a Long, 4 an Integer, 5 one
// character code.
bool DrawInputBox(std::string& text, int32_t x, int32_t y, int32_t width, int32_t mode, int32_t& value,
                  int32_t minimum, int32_t maximum, int32_t editWidth);
// An input box bound to a number of any whole type (modes 2, 3 and 4).
template <class T>
bool DrawNumberBox(T& value, int32_t x, int32_t y, int32_t width, int32_t mode, int32_t minimum,
                   int32_t maximum) {
  std::string text;
  int32_t v = static_cast<int32_t>(value);
  bool hovered = DrawInputBox(text, x, y, width, mode, v, minimum, maximum, 237);
  value = static_cast<T>(v);
  return hovered;
}
// Draws the text with its caret and applies core::lastKey by the mode.
void EditTextField(int32_t font, std::string& text, int32_t x, int32_t y, int32_t widthLimit, int32_t mode,
                   int32_t minimum, int32_t maximum);

// ------------------------------------------------------------ dimming

// Dimming while an NPC is hovered: the alpha at which slots above 7 (and
// every RenderSize) are drawn while the flag is set. Each cleared frame
// raises the alpha by core::step0_001 towards 1 and clears the flag.
extern float fadeAlpha;
extern bool fadeActive;

// Every engine-side variable of the module back to its value at start.
void Reset();

}  // namespace d2d
