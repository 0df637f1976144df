// Input routing: every press and release of the keyboard and the mouse goes
// through core::OnInputDown and core::OnInputUp, which translate it through
// the current character's key map and hand it to the current screen.
#include <cstdio>
#include <span>

#include "engine/core.h"
#include "engine/d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/config.h"
#include "shell/main_form.h"
#include "shell/screen_table.h"
#include "shell/shell.h"
#include "story/book_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "story/quest_manager.h"
#include "world/chibi_manager.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"
#include "world/world.h"

namespace core {
namespace {

const KeyMap& Keys() {
  return login::Current().keyMap;
}

bool IsMouse(int32_t code) {
  return code >= 1 && code <= 4;
}

// The window keys, and the screen each opens.
struct WindowKey {
  int16_t action;
  int32_t screen;
};
constexpr WindowKey kWindowKeyList[] = {
    {Action::CharacterWindow, Screen::CharacterWindow},
    {Action::WorldMap, Screen::WorldMap},
    {Action::QuestList, Screen::QuestList},
    {Action::Bestiary, Screen::Bestiary},
    {Action::Options, Screen::Options},
    {Action::ItemBrowser, Screen::ItemBrowser},
};

// The developer keys (Pause, the two Windows keys, the Menu key, Num Lock,
// Scroll Lock), and the editor each opens.
struct DeveloperKey {
  int16_t code;
  int32_t screen;
};
constexpr DeveloperKey kDeveloperKeyList[] = {
    {Key::Pause, Screen::NpcEditor},
    {Key::LeftWindows, Screen::CharacterPanel},
    {Key::RightWindows, Screen::CharacterPanel},
    {Key::Menu, Screen::CharacterPanel},
    {Key::NumLock, Screen::FootholdEditor},
    {Key::ScrollLock, Screen::BookEditor},
};

// The screen a window key opens from the current screen: its own key goes
// back to play, first; then the others in order. False for another code.
bool WindowKeyTarget(int32_t code, int32_t& target) {
  for (const WindowKey& k : kWindowKeyList) {
    if (k.screen == screen && IsAction(code, k.action)) {
      target = Screen::Play;
      return true;
    }
  }
  for (const WindowKey& k : kWindowKeyList) {
    if (k.screen != screen && IsAction(code, k.action)) {
      target = k.screen;
      return true;
    }
  }
  return false;
}

// The screen a developer key opens: its editor, or play from that editor.
bool DeveloperKeyTarget(int32_t code, int32_t& target) {
  for (const DeveloperKey& k : kDeveloperKeyList) {
    if (k.code == code) {
      target = k.screen == screen ? Screen::Play : k.screen;
      return true;
    }
  }
  return false;
}

// Does the rule take the code? `value` is what its routine is called with.
bool Matches(const Rule& r, int32_t code, int32_t& value) {
  value = r.passCode ? code : r.arg;
  switch (r.match) {
    case Match::Action:
      return IsAction(code, r.value);
    case Match::Code:
      return code == r.value;
    case Match::Mouse:
      return IsMouse(code);
    case Match::Passing:
      return IsMouse(code) && releasePasses;
    case Match::Any:
      return true;
    case Match::WindowKeys:
      return WindowKeyTarget(code, value);
    case Match::DeveloperKeys:
      return DeveloperKeyTarget(code, value);
  }
  return false;
}

// With the editors' multi-line text field active, the navigation keys
// become pseudo characters for it.
struct Pseudo {
  int16_t code;
  int16_t key;
};
constexpr Pseudo kPseudoKeys[] = {
    {Key::PageUp, TextKey::PageUp}, {Key::PageDown, TextKey::PageDown}, {Key::End, TextKey::End},
    {Key::Home, TextKey::Home},     {Key::Left, TextKey::Left},         {Key::Up, TextKey::Up},
    {Key::Right, TextKey::Right},   {Key::Down, TextKey::Down},         {Key::Delete, TextKey::Delete}};

bool TakePseudoKey(int32_t code) {
  if (textFieldId != kMultiLineTextField) return false;
  for (const Pseudo& p : kPseudoKeys) {
    if (p.code == code) {
      lastKey = p.key;
      return true;
    }
  }
  return false;
}

// Keys bound to the mouse-button actions act as those buttons, except while
// a text field takes the keys or the options window rebinds them.
void TranslateButtons(int16_t& code) {
  if (textFieldId != 0 || screen == Screen::Options) return;
  if (IsAction(code, Action::LeftButton)) {
    code = 1;
  } else if (IsAction(code, Action::RightButton)) {
    code = 2;
  } else if (IsAction(code, Action::MiddleButton)) {
    code = 4;
  }
}

}  // namespace

bool IsAction(int32_t code, int32_t k) {
  const uint8_t bound = Keys().keys[static_cast<size_t>(k)];
  return bound != 0 && code == bound;
}

void Dispatch(std::span<const Rule> rules, int32_t code) {
  for (const Rule& r : rules) {
    int32_t value = 0;
    if (!Matches(r, code, value)) continue;
    if (r.withValue) r.withValue(value);
    if (r.plain) r.plain();
    return;
  }
}

void MapRightModifier(int16_t& code) {
  platform::Window* w = platform::Get().window;
  if (!w || code < Key::Shift || code > Key::Alt || !w->RightModifierDown(code)) return;
  if (code == Key::Shift)
    code = Key::RightShift;
  else if (code == Key::Control)
    code = Key::RightControl;
  else
    code = Key::RightAlt;
}

void OnInputDown(int16_t code) {
  MapRightModifier(code);
  skipNextRelease = false;
  if (developerMode) {
    char number[8];
    int n = std::snprintf(number, sizeof number, "%d", code);
    d2d::DrawTitleText(std::string_view(number, static_cast<size_t>(n)), areaWidth - 300);
  }
  TranslateButtons(code);
  if (code == Key::LeftButton || code == Key::RightButton || code == Key::MiddleButton) mouseHeld = true;
  lastPressedCode = code;
  if (login::sharedSave.menuBarOff == 0) map::MenuBarMouseDown(code);
  if ((screen == Screen::NpcEditor || screen == Screen::BookEditor) && TakePseudoKey(code)) return;
  if (const ScreenRow* row = ScreenRowFor(screen)) Dispatch(row->press, code);
}

void OnInputUp(int16_t code) {
  mouseHeld = false;
  if (skipNextRelease) {
    skipNextRelease = false;
    return;
  }
  MapRightModifier(code);
  TranslateButtons(code);
  if (!IsMouse(code)) {
    releasePasses = false;
  } else {
    releasePasses = true;
    if (login::sharedSave.menuBarOff == 0) map::MenuBarMouseUp(code);
  }
  if (const ScreenRow* row = ScreenRowFor(screen)) Dispatch(row->release, code);
  lastPressedCode = 0;
}

}  // namespace core
