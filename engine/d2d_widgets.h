// Module d2d: the immediate-mode widgets. Each routine draws its control
// where it is told and reports whether the mouse is over it; screens turn
// hover into clicks with a press-then-release latch.
#pragma once

#include <cstdint>
#include <string>

#include "base/byte_text.h"
#include "engine/d2d_text.h"

namespace d2d {

// A screen's hovered and pressed controls. Each frame starts with nothing
// hovered; the widgets drawn report hover (later ones win); a press latches
// the hovered control and a release acts only on that same control.
struct ControlLatch {
  int32_t hovered = 0;
  int32_t pressed = 0;
  void BeginFrame() { hovered = 0; }
  void Hover(bool over, int32_t id) {
    if (over) hovered = id;
  }
  void Press() { pressed = hovered; }
  // The control to act on (0 none); the latch is emptied.
  int32_t Release() {
    int32_t id = hovered != 0 && hovered == pressed ? hovered : 0;
    pressed = 0;
    return id;
  }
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
void DrawRewardTooltip(int32_t iconCode, const std::string& caption, int32_t amount, int32_t iconRow,
                       int32_t secondAmount);
// A one-line field bound to a value; its focus id is x + 100 y. Modes: 0 and
// 99 free text, 1 upper-case text, 2 a Byte, 3 a Long, 4 an Integer, 5 one
// character code.
bool DrawInputBox(std::string& text, int32_t x, int32_t y, int32_t width, int32_t mode, int32_t& value,
                  int32_t minimum, int32_t maximum, int32_t editWidth);
// Draws the text with its caret and applies core::lastKey by the mode.
void EditTextField(int32_t font, std::string& text, int32_t x, int32_t y, int32_t widthLimit, int32_t mode,
                   int32_t minimum, int32_t maximum);

}  // namespace d2d
