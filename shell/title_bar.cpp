// The self-drawn title bar of the windowed mode: painting it, its text,
// dragging the window by it, and the double click that toggles full screen.
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/table_files.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "world/login.h"

namespace mainForm {

void Form_Paint() {
  platform::Window* w = platform::Get().window;
  if (!w || login::sharedSave.windowMode != 0) return;
  w->FillTitleStrip(core::clientWidth);
  w->ShowTitleStrip(true);
  d2d::DrawTitleText(core::windowTitle, 0);
  Title_Move();
}

// While a drag is on, the window's corner is put at the cursor less the offset kept by
// Form_MouseDown, its size unchanged: with an offset of (10, 5), a cursor at (210, 105) puts the
// window at (200, 100). The hover flag is left alone during a drag.
void Title_Move() {
  platform::Window* w = platform::Get().window;
  if (!w || login::sharedSave.windowMode != 0) return;
  int32_t cx = 0, cy = 0;
  w->CursorPosition(cx, cy);
  if (core::dragging) {
    platform::Rect r = w->GetRect();
    w->SetRect({cx - core::dragOffsetX, cy - core::dragOffsetY, r.w, r.h});
    return;
  }
  if (w->CursorOverFrame()) return;
  core::titleHover = false;
}

void Form_MouseDown(int32_t) {
  platform::Window* w = platform::Get().window;
  if (!w || core::windowMode != 0) return;
  int32_t cx = 0, cy = 0;
  w->CursorPosition(cx, cy);
  platform::Rect r = w->GetRect();
  core::dragOffsetX = cx - r.x;
  core::dragOffsetY = cy - r.y;
  core::dragging = true;
}

void Form_MouseMove() {
  core::titleHover = true;
}

// Form_DblClick reads the button kept here and acts only on button 1.
void Form_MouseUp(int32_t button) {
  core::dragging = false;
  core::lastPressedCode = static_cast<int16_t>(button);
}

// Toggles between modes 0 and 1; in exclusive full screen (2) it does nothing.
void Form_DblClick() {
  if (core::lastPressedCode != 1) return;
  if (core::windowMode == 0) {
    core::SetWindowMode(1);
  } else if (core::windowMode == 1) {
    core::SetWindowMode(0);
  }
}

}  // namespace mainForm

namespace d2d {

// The glyphs lie in one row of equal cells starting at code 32, so 'A' (65) is cell 33. The pen
// moves by each glyph's own advance, not by the cell width.
void DrawTitleText(std::string_view text, int32_t x) {
  platform::Window* w = platform::Get().window;
  const BitmapFont* font = itemManager::fonts.Get(d2d::FontNumber::TitleBar);
  if (!w || !font) return;
  x += core::areaX;
  for (char ch : text) {
    // Going through unsigned char keeps bytes above 127 positive where char is signed.
    int32_t c = static_cast<unsigned char>(ch) - 32;
    // Codes without a glyph draw nothing and take no room.
    if (c < 0 || c >= static_cast<int32_t>(font->advances.size())) continue;
    w->BlitTitle(c * font->cellWidth, 0, font->cellWidth, font->cellHeight, x, 2);
    x += font->advances[static_cast<size_t>(c)];
  }
}

}  // namespace d2d
