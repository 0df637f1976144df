// The immediate-mode widgets: buttons and label boxes, tags and captions,
// help labels and tooltips, the reward tooltip, the input box and the
// text-field editor with its caret.
#include <cctype>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
#include "engine/tables.h"

namespace d2d {
namespace {

// Draws each control straight from atlas pictures through one helper and answers hover from the
// current mouse position, so a control exists only during the call that draws it. What outlasts a
// frame sits in shared variables: the focused field and last key in core, the help entry and
// widget cells in d2d. Help labels choose the entry that the help tooltip later shows, so the
// labels have to be drawn first. Input boxes decide focus, pass the key to the text editor, then
// copy the edited text back into the caller's value.
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kQuestAtlas = 7;

void Draw(int32_t image, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
  core::engine->Render(image, x, y, sx, sy, sw, sh, 1);
}

// Maps codes 32..126 to glyphs 0..94, so 'A' (65) becomes 33. Any other code gives -1, which the
// drawing loops skip without moving the pen.
int32_t GlyphOf(int32_t code) {
  return code >= 32 && code <= 126 ? code - 32 : -1;
}
// A missing font or an out-of-range glyph advances by 0, so callers needn't test the font pointer
// first.
int32_t Advance(const BitmapFont* f, int32_t g) {
  return f && g >= 0 && g < 95 ? f->advances[static_cast<size_t>(g)] : 0;
}

// A frame of width w: a 5 px left cap, the middle in pieces of at most
// 100 px (at least one), a 5 px right cap, all 16 high from one source row.
void DrawBox(int32_t x0, int32_t row, int32_t x, int32_t y, int32_t w) {
  Draw(kFontAtlas, x, y, x0, row, 5, 16);
  // With w = 250 the middle is drawn as 100, 100 and 50, and the right cap lands at x + 255. The
  // whole frame is therefore w + 10 wide, which is why hover tests on these boxes use width + 10.
  int32_t covered = 0;
  do {
    int32_t piece = w - covered < 100 ? w - covered : 100;
    Draw(kFontAtlas, x + 5 + covered, y, x0 + 5, row, piece, 16);
    covered += 100;
  } while (covered < w);
  Draw(kFontAtlas, x + w + 5, y, x0 + 105, row, 5, 16);
}

// Button text: 9 x 11 cells with font 13 advances, each glyph from the
// colour row and then from the fill row.
void ButtonText(const std::string& text, int32_t x, int32_t y, int32_t colourRow, int32_t fillRow) {
  const BitmapFont* f = itemManager::fonts.Get(FontNumber::Button);
  for (unsigned char c : text) {
    int32_t g = GlyphOf(c);
    if (g < 0) continue;
    Draw(kFontAtlas, x, y, 9 * g, colourRow, 9, 11);
    Draw(kFontAtlas, x, y, 9 * g, fillRow, 9, 11);
    x += Advance(f, g);
  }
}

// Both edges are exclusive: x = 10 and w = 20 accept mouse positions 11 to 29.
bool Inside(int32_t x, int32_t y, int32_t w, int32_t h) {
  return x < core::mouseX && core::mouseX < x + w && y < core::mouseY && core::mouseY < y + h;
}

// The entry tag's look by the visibility of the entry's quest.
struct EntryTagLook {
  // tagRow and textRow are source rows in the font atlas; iconGap is how far the text moves right
  // to leave room for the icon.
  int32_t visibility, tagRow, textRow, iconGap;
};
constexpr EntryTagLook kEntryTagLooks[] = {{5, 450, 156, 18}, {6, 433, 895, 15}, {7, 416, 200, 18},
                                           {8, 382, 178, 16}, {9, 467, 233, 11}, {10, 399, 189, 13}};

// A number read from a field's text: an optional "-" and the digits, as far
// as they go; large values saturate.
int64_t ReadNumber(const std::string& t) {
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int64_t v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    // Testing before the multiplication keeps v * 10 + 9 within 64 bits. Text without digits, such
    // as "" or "-", reads as 0.
    if (v > 100000000000000000) return negative ? INT64_MIN / 2 : INT64_MAX / 2;
    v = v * 10 + (t[i] - '0');
  }
  return negative ? -v : v;
}

// Focus id 0 means no field is being edited, so the next DrawInputBox call draws its text plainly.
void EndEditing() {
  core::textFieldId = 0;
}

}  // namespace

bool DrawButton(const std::string& text, int32_t x, int32_t y, int32_t width, int32_t look, int32_t colour,
                bool rightAligned) {
  int32_t w = MeasureButtonText(text);
  if (width == 0) width = w;
  if (rightAligned) x -= w + 10;
  bool hovered = Inside(x, y, width + 10, 16);
  // The held picture lies 110 px right of the normal one, exactly one source frame (5 + 100 + 5).
  int32_t x0 = hovered && core::mouseHeld ? 1885 : 1775;
  int32_t fillRow = hovered && !core::mouseHeld ? 133 : 144;
  DrawBox(x0, 374 + 16 * look, x, y, width);
  // The 10 accounts for the two caps. A 60 px text in a box of width 100 starts 25 px in; a text
  // as wide as the box starts right after the left cap. Colour rows are 11 px apart, so colour 2
  // reads row 177.
  ButtonText(text, x + RoundHalfEven((width - w + 10) / 2.0), y + 3, 155 + 11 * colour, fillRow);
  return hovered;
}

void DrawLabelBox(const std::string& text, int32_t x, int32_t y, int32_t width, bool rightAligned) {
  int32_t w = MeasureButtonText(text);
  if (width == 0) width = w;
  if (rightAligned) x -= w + 10;
  // Row 438 is the one DrawButton would use for look 4, always in the unpressed column, since a
  // label box doesn't react to the mouse.
  DrawBox(1775, 438, x, y, width);
  ButtonText(text, x + RoundHalfEven((width - w + 10) / 2.0), y + 3, 155, 144);
}

bool DrawSmallButton(int32_t x, int32_t y) {
  // Unlike Inside, this test includes the left and top edges.
  bool hovered = x <= core::mouseX && core::mouseX < x + 13 && y <= core::mouseY && core::mouseY < y + 13;
  int32_t sx = !hovered ? 364 : core::mouseHeld ? 388 : 376;
  Draw(kInterfaceAtlas, x, y, sx, 41, 12, 12);
  return hovered;
}

void DrawNameTag(const std::string& text, int32_t x, int32_t y, int32_t textRow) {
  int32_t w = MeasureButtonText(text);
  // x is the centre of the text, not the left edge. With w = 50 the tag starts at x - 28 and the
  // text, 3 px further in, runs from x - 25 to x + 25.
  int32_t left = x - Truncate((w + 6) / 2.0);
  Draw(kInterfaceAtlas, left, y, 0, 22, w, 19);
  Draw(kInterfaceAtlas, left + w, y, 391, 22, 9, 19);
  const BitmapFont* f = itemManager::fonts.Get(FontNumber::Button);
  int32_t pen = left + 3;
  for (unsigned char c : text) {
    int32_t g = GlyphOf(c);
    if (g < 0) continue;
    Draw(kFontAtlas, pen, y + 3, 9 * g, textRow, 9, 11);
    pen += Advance(f, g);
  }
}

void DrawCaptionLabel(int32_t caption, int32_t boxRow, int32_t x, int32_t y, int32_t firstRow,
                      int32_t secondRow) {
  Draw(kInterfaceAtlas, x, y, 428, boxRow, 39, 19);
  const std::string* text = itemManager::uiTables.captionLabels.Get(caption);
  // The box is already drawn here, so an unknown caption number shows an empty box.
  if (!text) return;
  int32_t start = x + RoundHalfEven((39 - MeasureButtonText(*text)) / 2.0);
  ButtonText(*text, start, y + (boxRow == 349 ? 6 : 5), firstRow, secondRow);
}

bool DrawEntryTag(const std::string& text, int32_t x, int32_t y, int32_t visibility) {
  // Visibility 11 shares everything with 5, including the icon column computed from it below.
  if (visibility == 11) visibility = 5;
  // Starts with zeros, which stay in place for a visibility that has no table row.
  EntryTagLook look{visibility, 0, 0, 0};
  for (const auto& l : kEntryTagLooks) {
    if (l.visibility == visibility) look = l;
  }
  int32_t w = look.iconGap + MeasureButtonText(text);
  int32_t left = x - Truncate((w + 6) / 2.0);
  bool hovered =
      left < core::mouseX && core::mouseX < left + w + 7 && y < core::mouseY && core::mouseY < y + 16;
  int32_t shift = hovered ? 306 : 0;
  // Hovering replaces the entry's own text colour with row 156, whatever its visibility.
  int32_t textRow = hovered ? 156 : look.textRow;
  Draw(kFontAtlas, left, y, 968 + shift, look.tagRow, w, 17);
  Draw(kFontAtlas, left + w, y, 1259 + shift, look.tagRow, 9, 17);
  Draw(kFontAtlas, left + 3, y + 1, 1217 + 19 * visibility, 504, 19, 14);
  const BitmapFont* f = itemManager::fonts.Get(FontNumber::Button);
  int32_t pen = left + look.iconGap + 3;
  for (unsigned char c : text) {
    int32_t g = GlyphOf(c);
    if (g < 0) continue;
    Draw(kFontAtlas, pen, y + 3, 9 * g, textRow, 9, 9);
    // Row 233, used by visibility 9 while not hovered, goes without the fill pass; once hovered
    // the row is 156 and the fill is drawn again.
    if (textRow != 233) Draw(kFontAtlas, pen, y + 2, 9 * g, 144, 9, 11);
    pen += Advance(f, g);
  }
  return hovered;
}

void DrawHelpLabel(const ByteText& text, int32_t x, int32_t y, int32_t helpId) {
  // The hover area depends only on the help id, not on the text's length. An id outside these
  // ranges leaves right at 0, so its label is drawn but never selects help.
  int32_t right = 0, bottom = 0;  // exclusive limits
  if (helpId == 1 || helpId == 2) {
    right = x + 43, bottom = y + 18;
  } else if (helpId >= 3 && helpId <= 10) {
    right = x + 43, bottom = y + 16;
  } else if (helpId == 19) {
    right = x + 33, bottom = y + 16;
  } else if (helpId >= 20 && helpId <= 31) {
    right = x + 80, bottom = y + 16;
  }
  if (right != 0 && core::mouseX > x - 4 && core::mouseY > y - 1 && core::mouseX < right &&
      core::mouseY < bottom) {
    // Only ever set here, never cleared, so when areas overlap the label drawn last wins.
    helpIndex = helpId;
  }
  const BitmapFont* f = itemManager::fonts.Get(FontNumber::Button);
  int32_t pen = x;
  std::string s = text.ToString();
  for (unsigned char c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    int32_t g = GlyphOf(c);
    if (g < 0) continue;
    Draw(kFontAtlas, pen, y, 9 * g, 155, 9, 11);
    Draw(kFontAtlas, pen, y, 9 * g, 144, 9, 11);
    // One pixel tighter per glyph than ButtonText, so MeasureButtonText overstates the width of
    // this text.
    pen += Advance(f, g) - 1;
  }
}

void DrawHelpTooltip() {
  const HelpEntry* entry = itemManager::uiTables.helpEntries.Get(helpIndex);
  if (!entry) return;
  int32_t mx = core::mouseX, my = core::mouseY;
  // Flips to the left of the mouse near the right edge: at 556 the 234 px box spans 566 to 800,
  // the full screen width.
  int32_t left = mx < 557 ? mx + 10 : mx - 234;
  Draw(kQuestAtlas, left, my + 20, 0, 1712, 234, 6);
  // The source is anchored at its bottom edge, row 1904, so a shorter entry cuts off the top of
  // the picture and keeps the lower border.
  Draw(kQuestAtlas, left, my + 26, 0, 1904 - entry->height, 234, entry->height);
  DrawTextAtRow(1, entry->title, left + 117 - RoundHalfEven(MeasureText(1, entry->title) / 2.0), my + 30,
                905);
  const BitmapFont* f = itemManager::fonts.Get(FontNumber::Help);
  int32_t lineY = my + 46, offset = 0;
  for (unsigned char c : entry->body) {
    // '@' is a line break in help bodies and is never drawn.
    if (c == '@') {
      offset = 0;
      lineY += 10;
      continue;
    }
    int32_t g = GlyphOf(c);
    if (g < 0) continue;
    int32_t a = Advance(f, g);
    // Lines break at any character that would pass 218 px.
    if (offset + a > 218) {
      offset = 0;
      lineY += 10;
    }
    Draw(kFontAtlas, left + 8 + offset, lineY, 9 * g, 921, a, 9);
    offset += a;
  }
}

int32_t DrawTooltipBox(const std::string& caption) {
  int32_t mx = core::mouseX, my = core::mouseY;
  // At 550 the box ends at 794; from 551 on it sits left of the mouse with a 3 px gap. The chosen
  // edge is returned so the caller can place its content in the same box.
  int32_t left = mx <= 550 ? mx + 10 : mx - 237;
  Draw(kInterfaceAtlas, left, my - 81, 234, 445, 234, 59);
  Draw(kInterfaceAtlas, left, my - 22, 234, 625, 234, 12);
  if (caption.size() < 30) {
    DrawText(FontNumber::Outlined, caption, left + 9, my - 73);
  } else {
    DrawTextAtRow(15, caption, left + 9, my - 73, 275);
  }
  return left;
}

void DrawRewardTooltip(int32_t iconCode, const std::string& caption, int32_t amount, int32_t iconRow,
                       int32_t secondAmount) {
  int32_t my = core::mouseY;
  int32_t left = DrawTooltipBox(caption);
  // Letters pick icons 0 to 25, capitals from the caller's row and small letters from row 205: 'C'
  // gives icon 2, source x 940. Digits 1 to 9 share icon 10. '0', '/' and '.' share icon 28 and
  // differ only in the amount text. Any other code is itself the icon number.
  int32_t icon = iconCode, row = iconRow, form = 0;
  if (iconCode >= 'A' && iconCode <= 'Z') {
    icon = iconCode - 'A';
  } else if (iconCode >= 'a' && iconCode <= 'z') {
    icon = iconCode - 'a';
    row = 205;
  } else if (iconCode >= '1' && iconCode <= '9') {
    icon = 10;
    row = 205;
  } else if (iconCode == '0' || iconCode == '/' || iconCode == '.') {
    icon = 28;
    form = iconCode == '0' ? 0 : iconCode == '/' ? 1 : 2;
  }
  Draw(kFontAtlas, left + 9, my - 57, 864 + 38 * icon, row, 38, 38);
  std::string text;
  int32_t textX = left + 55;
  // '/' writes "+50" and '.' writes "+50 +10"; every other code treats the amount as a price, with
  // "Free" for zero or less.
  if (form == 1) {
    text = "+" + std::to_string(amount);
  } else if (form == 2) {
    text = "+" + std::to_string(amount) + " +" + std::to_string(secondAmount);
  } else if (amount <= 0) {
    text = "Free";
  } else {
    Draw(kInterfaceAtlas, left + 55, my - 44, 411, 62, 12, 12);
    text = std::to_string(amount);
    textX = left + 70;
  }
  DrawTextAtRow(19, text, textX, my - 47, 559);
}

void EditTextField(int32_t font, std::string& text, int32_t x, int32_t y, int32_t widthLimit, int32_t mode,
                   int32_t minimum, int32_t maximum) {
  const BitmapFont* f = itemManager::fonts.Get(font);
  // Returns before the key is consumed, so core::lastKey stays pending.
  if (!f) return;
  int32_t pen = x;
  // The text is drawn before the key is applied, so a typed character appears on the next call.
  // The pen ends where the caret goes.
  for (unsigned char c : text) {
    int32_t g = GlyphOf(c);
    if (g < 0) continue;
    Draw(kFontAtlas, pen, y, g * f->cellWidth, f->row, f->cellWidth, f->cellHeight);
    pen += Advance(f, g);
  }
  int32_t room = widthLimit - MeasureText(font, text);
  int32_t key = core::lastKey;
  auto fits = [&](int32_t c) { return Advance(f, GlyphOf(c)) <= room; };
  auto inBounds = [&](int64_t v) { return v >= minimum && v <= maximum; };
  switch (mode) {
    case 0:
    case 1:
    case 99:
      if (key == Key::Backspace) {
        if (!text.empty()) text.pop_back();
      } else if (key == Key::Enter) {
        if (mode != 0) EndEditing();
      } else if (key == Key::Space) {
        // A space is refused as the first character.
        if (!text.empty() && fits(32)) text.push_back(' ');
      } else if (key >= 33 && key <= 126) {
        int32_t c = mode == 1 && key >= 'a' && key <= 'z' ? key - 32 : key;
        if (fits(c)) text.push_back(static_cast<char>(c));
      }
      break;
    case 2:
    case 4:
      if (key == Key::Backspace) {
        if (!text.empty()) text.pop_back();
        // Numeric fields never stay empty: deleting the 5 of "-5" leaves "-", which becomes "0".
        if (text.empty() || text == "-") text = "0";
      } else if (key == '+') {
        if (!text.empty() && text[0] == '-') text.erase(0, 1);
      } else if (key == '-') {
        if (text.empty() || text[0] != '-') {
          // The sign is added only if the negated number still reaches the minimum: with minimum
          // 0, "5" stays "5".
          if (-ReadNumber(text) >= minimum) text.insert(0, 1, '-');
        } else {
          int64_t v = ReadNumber(text);
          if ((v < 0 ? -v : v) <= maximum) text.erase(0, 1);
        }
      } else if (key >= '0' && key <= '9') {
        std::string next = text + static_cast<char>(key);
        // The whole resulting number is checked, not just the digit: with maximum 255, typing 6
        // after "25" is refused.
        if (inBounds(ReadNumber(next)) && fits(key)) text = next;
      } else if (key == Key::Enter) {
        EndEditing();
      }
      break;
    case 3:
      if (key == Key::Backspace) {
        if (!text.empty()) text.pop_back();
        if (text.empty()) text = "0";
      } else if (key >= '0' && key <= '9') {
        std::string next = text + static_cast<char>(key);
        if (inBounds(ReadNumber(next)) && fits(key)) text = next;
      } else if (key == Key::Enter) {
        EndEditing();
      }
      break;
    case 5:
      if (key >= 32 && key <= 126) {
        // The new character replaces the old one, so neither the width nor Backspace matters in
        // this mode.
        text.assign(1, static_cast<char>(key));
      } else if (key == Key::Enter) {
        EndEditing();
      }
      break;
    default:
      break;
  }
  // The caret blinks on a phase that runs 0..140 once a second, showing
  // above 80 and at once after each key.
  float& phase = widgetState[3].single;
  // 81 lies just past the visible threshold, so the caret shows at once. All fields share this
  // phase.
  if (key != 0) phase = 81;
  phase += core::stepBase;
  if (phase > 80) Draw(kFontAtlas, pen, y, 92 * f->cellWidth, f->row, f->cellWidth, f->cellHeight);
  if (phase > 140) phase = 0;
  // Consumes the key, so neither the next frame nor another field applies it again.
  core::lastKey = 0;
}

bool DrawInputBox(std::string& text, int32_t x, int32_t y, int32_t width, int32_t mode, int32_t& value,
                  int32_t minimum, int32_t maximum, int32_t editWidth) {
  // Focus follows the position, so boxes shown together need different sums: (150, 20) and (50,
  // 21) both give 2150 and would share focus.
  int32_t id = x + 100 * y;
  // For numbers the value is the master copy and the text is rebuilt on each call, which also
  // turns a typed "05" into "5" on the next one. Modes 0, 1 and 99 keep the caller's text.
  if (mode == 2 || mode == 3 || mode == 4) text = std::to_string(value);
  if (mode == 5) text.assign(1, static_cast<char>(value));
  // Width 0 lets the box hug its text while idle and switch to editWidth while it has focus.
  if (width == 0) width = core::textFieldId == id ? editWidth : MeasureText(3, text) - 3;
  DrawBox(1775, 454, x, y, width);
  bool hovered = Inside(x, y, width + 10, 16);
  // The field latched on the press toggles its focus on the release.
  int32_t over = id;
  ControlLatch<int32_t> latch{over, widgetState[4].whole};
  if (hovered) {
    if (core::mouseHeld) {
      // While another field has focus, a press here isn't latched; that field must be left first.
      if (core::textFieldId == 0 || core::textFieldId == id) latch.Press();
    } else {
      const bool onPressed = latch.ReleasedOnPressed();
      latch.Release();
      if (onPressed) {
        if (core::textFieldId != 0) {
          core::textFieldId = 0;
        } else {
          core::textFieldId = id;
          // Drops a key left from before the focus, which would otherwise be typed into the field.
          core::lastKey = 0;
        }
      }
    }
  }
  // Tested after the toggle above, so a click changes between plain text and editor in the same
  // frame.
  if (core::textFieldId != id) {
    DrawText(FontNumber::InputField, text, x + 4, y + 2);
    return hovered;
  }
  EditTextField(3, text, x + 4, y + 2, width + 4, mode, minimum, maximum);
  // Runs even when Enter has just ended the editing, so the final text still reaches the value.
  int64_t v = ReadNumber(text);
  switch (mode) {
    case 2:
      // Keeps only the low 8 bits (300 would become 44), so the caller's bounds should lie within
      // 0..255.
      value = static_cast<uint8_t>(v);
      break;
    case 3:
      value = static_cast<int32_t>(v);
      break;
    case 4:
      // Likewise 16 bits: 40000 would become -25536, so bounds belong within -32768..32767.
      value = static_cast<int16_t>(v);
      break;
    case 5:
      value = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
      break;
    default:
      break;
  }
  return hovered;
}

}  // namespace d2d
