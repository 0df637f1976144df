// The game's one window, the form `main` (named mainForm here): its load,
// activate and unload, its layout, the self-drawn title bar and its events.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mainForm {

// Runs the game: creates the window, starts up, places the window, runs the
// main loop until quit and the shutdown, and closes the window. Returns the
// process's exit status (1 when the window could not be made).
int Run();

// Load: start-up, the title-bar picture, then the window centred at 804 x 615.
bool Form_Load();
// Unload: the window goes away.
void Form_Unload();

void Form_Resize();
void Form_Paint();
void Form_Refresh();
void Form_MouseDown(int32_t button);
void Form_MouseMove();
void Form_MouseUp(int32_t button);
void Form_DblClick();
void Title_Move();

}  // namespace mainForm

namespace d2d {
// Draws text into the title bar with the glyphs of the title-bar picture and
// the pen advances of font 4, from x (plus the area's x) at y 2.
void DrawTitleText(std::string_view text, int32_t x);
}  // namespace d2d
