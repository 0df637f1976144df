// The screen table: one row per screen number with everything the shell
// does for that screen (its frame routine, its press, release and
// double-click handlers, what opening and closing it do, its sounds and its
// menu-bar mode), and the rules its input handlers are made of. A new
// window adds its row here and its module's routines, nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core.h"

namespace core {

// ------------------------------------------------------------ input rules

enum class Match : uint8_t {
  Action,         // the code bound to action `value`
  Code,           // the code `value` itself
  Mouse,          // codes 1..4
  Passing,        // codes 1..4 whose release no menu-bar button took
  Any,            // every code
  WindowKeys,     // a window key: the current window's own key, then the others
  DeveloperKeys,  // a developer key (Pause, the Windows and Menu keys, Num Lock, Scroll Lock)
};

// One input rule: when it matches, withValue is called with `arg` (with the
// code when passCode; with the screen to open for window and developer
// keys), then plain; the first rule of a list that matches acts.
struct Rule {
  Match match;
  int16_t value;
  void (*withValue)(int32_t) = nullptr;
  int32_t arg = 0;
  bool passCode = false;
  void (*plain)() = nullptr;
};

constexpr Rule To(int16_t action, int32_t screen) {
  return {Match::Action, action, &SetScreen, screen};
}
constexpr Rule KeyTo(int16_t code, int32_t screen) {
  return {Match::Code, code, &SetScreen, screen};
}
constexpr Rule ActionArg(int16_t action, void (*f)(int32_t), int32_t arg) {
  return {Match::Action, action, f, arg};
}
constexpr Rule ActionCall(int16_t action, void (*f)()) {
  return {Match::Action, action, nullptr, 0, false, f};
}
constexpr Rule CodeArg(int16_t code, void (*f)(int32_t), int32_t arg) {
  return {Match::Code, code, f, arg};
}
constexpr Rule MouseCode(void (*f)(int32_t)) {
  return {Match::Mouse, 0, f, 0, true};
}
constexpr Rule MouseArg(void (*f)(int32_t), int32_t arg) {
  return {Match::Mouse, 0, f, arg};
}
constexpr Rule MouseCall(void (*f)()) {
  return {Match::Mouse, 0, nullptr, 0, false, f};
}
constexpr Rule PassingCode(void (*f)(int32_t)) {
  return {Match::Passing, 0, f, 0, true};
}
constexpr Rule PassingCall(void (*f)()) {
  return {Match::Passing, 0, nullptr, 0, false, f};
}
constexpr Rule AnyCode(void (*f)(int32_t)) {
  return {Match::Any, 0, f, 0, true};
}
// The window keys (character window, world map, quest list, bestiary,
// options, item browser): the current window's own key goes back to play,
// any other opens its window.
constexpr Rule kWindowKeys{Match::WindowKeys, 0, &SetScreen};
// The developer keys: each opens its editor, or goes back to play from that
// editor; `go` opens the screen.
constexpr Rule DeveloperKeys(void (*go)(int32_t)) {
  return {Match::DeveloperKeys, 0, go};
}

// Is the code the key bound to action k in the current character's key map?
bool IsAction(int32_t code, int32_t k);
// Hands the code to the first rule of the list that matches.
void Dispatch(std::span<const Rule> rules, int32_t code);

// ------------------------------------------------------------ the rows

// How the camera scrolls while the screen shows: not, by the character's
// scroll speed, or by the editors' step.
enum class Scroll : uint8_t { None, ScrollSpeed, Step5 };

using FrameCall = void (*)();

// A screen's frame: the camera scroll, then its calls in order, then
// (when `tail`) the fade and menu bar and the presenting of the frame. The
// empty frame draws and presents nothing.
struct FrameRoutine {
  Scroll scroll = Scroll::None;
  bool tail = false;
  std::array<FrameCall, 13> calls{};
};

// What opening a screen does.
struct Opening {
  int8_t sound = -1;  // fixed sound id, -1 for none
  int8_t mode = 0;    // menu-bar mode, 0 to leave it
  void (*prepare)() = nullptr;
  bool (*allow)() = nullptr;  // refused when it answers false
  bool keepScreen = false;    // the screen number stays as it is
};

struct ScreenRow {
  int32_t screen;
  FrameRoutine frame{};
  std::span<const Rule> press{};
  std::span<const Rule> release{};
  void (*doubleClick)() = nullptr;
  Opening open{};         // on an ordinary map
  Opening openSpecial{};  // on a special map (core::mapBaseScreen below 0)
  void (*close)() = nullptr;
  // The sound of going back to play from the screen (-1 none), on an
  // ordinary and on a special map.
  int8_t closeSound = -1;
  int8_t closeSoundSpecial = -1;
};

// Plays one of the fixed sounds.
void PlayScreenSound(int32_t id);
// Presents the frame drawn.
void PresentFrame();

// The row of screen n, or nullptr for a screen without one (-99 and any
// unknown number: nothing is drawn, input does nothing, opening only sets
// the number).
const ScreenRow* ScreenRowFor(int32_t n);

}  // namespace core
