// Module core, the shell's part: start-up, the main loop, the routing of
// window events and input to the screens, and the window modes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core.h"
#include "platform/platform.h"

namespace core {

// Fills core::shellRoutines with the shell's routines, so that the game
// modules' screen changes and window refreshes reach the shell. Start-up
// does it first; test programs do it before their tests.
void ConnectShell();

void StartUp();
// The step base and its seventeen multiples, and the half-second frame
// count, for a refresh rate: the speeds of every movement and animation are
// multiples of the step base, so the game runs at the same speed at any
// refresh rate.
void SetStepConstants(int32_t refresh);
// Runs until quit, then the shutdown; returns when the window is gone.
void MainLoop();
// Dispatches every waiting window event to the handlers.
void PumpMessages();
void HandleEvent(const platform::Event& e);
// The screen change itself (core::SetScreen reaches it through the shell's
// routine table).
void OpenScreen(int32_t n);
void OnInputDown(int16_t code);
void OnInputUp(int16_t code);
void StartScroll(int32_t direction);
void MapRightModifier(int16_t& code);
void SetWindowMode(int32_t mode);
// False when the display mode could not be changed (after a few retries);
// the display is then back in the desktop's mode.
bool ApplyDisplayMode(const Resolution& r, int32_t how);
void ShowTaskbar(bool show);
void AddResolution(int32_t width, int32_t height);
void EnumResolutions();
void ValidateResolution();

}  // namespace core

namespace login {
// Writes the save file and, when they changed, the story database, the spawn
// and foothold table, the scene picture lists and the books (at exit).
void SaveAll();
}  // namespace login
