// Module config: the options window's state, putting the bindings on the key
// caps and back into the key map, and the press and release that apply a
// setting.
#include "shell/config.h"

#include <array>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "shell/shell.h"
#include "world/login.h"

namespace config {

int32_t hoverKind = 0;
int32_t hoverValue = 0;
int32_t hoverRow = 0;
int32_t pressedKind = 0;
int32_t pressedRow = 0;
int32_t pressedKey = 0;
int32_t highlightFrames = 0;
int32_t dragAction = 0;
int32_t dragSkill = 0;
int32_t dragOrigin = 0;
int32_t textSpeedLevel = 10;

namespace {

struct Command {
  int16_t code;  // also the x of its icon in image 5
  int8_t action;
};

// The table is read both ways: OpenOptions puts the code of an action on its cap, and
// CommandAction turns the code back into the action. Each code must be at least kFirstCommandCode,
// or ApplyKeyBindings would not take it for a command.
constexpr Command kCommands[] = {
    {1325, Action::MiddleButton},   {1661, Action::LeftButton},
    {1689, Action::RightButton},    {1269, Action::CharacterWindow},
    {1241, Action::WorldMap},       {1297, Action::Options},
    {1521, Action::QuickSlot1},     {1549, Action::QuickSlot1 + 1},
    {1577, Action::QuickSlot1 + 2}, {1605, Action::QuickSlot1 + 3},
    {1633, Action::QuickSlot1 + 4}, {1353, Action::ScrollLeft},
    {1381, Action::ScrollRight},    {1409, Action::ScrollUp},
    {1437, Action::ScrollDown},     {1941, Action::ScrollUp2},
    {1110, Action::ScrollDown2},    {1885, Action::ScrollLeft2},
    {1913, Action::ScrollRight2},   {1717, Action::HideDialogue},
    {1745, Action::QuestList},      {1465, Action::TitleMap},
    {1773, Action::DialogueAction}, {1493, Action::Bestiary},
    {1801, Action::Jump},           {1829, Action::Rest},
    {1857, Action::ShopAction},     {1082, Action::ItemBrowser},
};

// Must stay in ascending order, since LevelOfTextSpeed takes the first entry that is not below the
// speed.
constexpr std::array<int16_t, 10> kTextSpeeds = {1, 2, 3, 6, 9, 12, 24, 48, 96, 999};

// Null for a code outside the on-screen keyboard, so a key map entry of 0 puts nothing on a cap.
KeyCap* Cap(int32_t key) {
  if (key < kFirstKey || key > kLastKey) return nullptr;
  return itemManager::uiTables.keyCaps.Get(key);
}

void Apply(int32_t kind, int32_t value) {
  SharedSave& s = login::sharedSave;
  switch (kind) {
    case Control::MusicVolume:
      s.musicLevel = static_cast<uint8_t>(value);
      core::audio->musicvolume(value);
      break;
    case Control::SoundVolume:
      s.soundLevel = static_cast<uint8_t>(value);
      core::audio->soundvolume(value);
      break;
    case Control::TextSpeed:
      // The save holds the speed and textSpeedLevel the bar's position, so both change together:
      // level 4 saves speed 6.
      s.textSpeed = TextSpeedOfLevel(value);
      textSpeedLevel = value;
      break;
    case Control::ExpRate:
      s.expRate = static_cast<uint8_t>(value);
      break;
    case Control::UpgradeRule:
      s.upgradeSlotRule = static_cast<uint8_t>(value);
      break;
    case Control::Buttons:
      // Three groups of buttons share this kind and are told apart by value alone. Value 2 already
      // belongs to quality, so window mode 2 is offered as 6 and turned back here.
      if (value == 0 || value == 1 || value == 6) {
        const int32_t mode = value == 6 ? 2 : value;
        s.windowMode = static_cast<uint8_t>(mode);
        core::SetWindowMode(mode);
      } else if (value == 4 || value == 5) {
        s.menuBarOff = static_cast<uint8_t>(value - 4);
      } else if (value == 2 || value == 3) {
        s.quality = static_cast<uint8_t>(value - 2);
        core::engine->Quality(value - 2);
      }
      break;
    case Control::Resolution:
      // Resolution values count from 1, in the order of core::resolutions.
      if (value >= 1 && value <= static_cast<int32_t>(core::resolutions.size())) {
        core::ApplyDisplayMode(core::resolutions[static_cast<size_t>(value - 1)], 2);
      }
      break;
    case Control::Hardware:
      core::loopCode = 199;
      break;
    case Control::Software:
      core::loopCode = 198;
      break;
    case Control::Quit:
      core::SetScreen(Screen::Quit);
      break;
    default:
      break;
  }
}

bool IsMouseCode(int32_t code) {
  return code >= 1 && code <= 4;
}

}  // namespace

int32_t CommandAction(int32_t code) {
  for (const Command& c : kCommands) {
    if (c.code == code) return c.action;
  }
  return -1;
}

int16_t TextSpeedOfLevel(int32_t level) {
  if (level < 1 || level > 10) return kTextSpeeds.back();
  return kTextSpeeds[static_cast<size_t>(level - 1)];
}

int32_t LevelOfTextSpeed(int32_t speed) {
  // A speed between two levels shows as the faster of them.
  for (size_t i = 0; i < kTextSpeeds.size(); ++i) {
    // Speed 10 passes 9 and stops at 12, which is level 6; a speed of 0 or less gives level 1.
    if (speed <= kTextSpeeds[i]) return static_cast<int32_t>(i) + 1;
  }
  return 10;
}

void OpenOptions() {
  // Every cap starts empty, so no action of another binding is left behind
  // for ApplyKeyBindings to write back.
  for (int32_t k = kFirstKey; k <= kLastKey; ++k) {
    if (KeyCap* cap = Cap(k)) cap->action = cap->skillId = 0;
  }
  const Character& ch = login::Current();
  for (const Command& c : kCommands) {
    // When two actions share a key, the later one written takes the cap, and skill hotkeys are
    // written after the commands.
    if (KeyCap* cap = Cap(ch.keyMap.keys[static_cast<size_t>(c.action)])) cap->action = c.code;
  }
  for (int32_t n = 1; n <= kSkillHotkeys; ++n) {
    KeyCap* cap = Cap(ch.keyMap.keys[static_cast<size_t>(Action::SkillHotkey1 + n - 1)]);
    if (!cap) continue;
    // The cap holds the hotkey number 1..20, not the skill; skillId beside it picks the icon.
    cap->action = static_cast<int16_t>(n);
    cap->skillId = ch.skills[static_cast<size_t>(n - 1)].skillId;
  }
  textSpeedLevel = LevelOfTextSpeed(login::sharedSave.textSpeed);
  pressedKind = pressedRow = pressedKey = 0;
  highlightFrames = 0;
  dragAction = dragSkill = dragOrigin = 0;
}

void ApplyKeyBindings() {
  KeyMap& map = login::Current().keyMap;
  for (int32_t k = kFirstKey; k <= kLastKey; ++k) {
    const KeyCap* cap = Cap(k);
    // An action that sits on no cap is never written, so it keeps the key it had in the map.
    if (!cap || cap->action == 0) continue;
    int32_t action = -1;
    if (cap->action >= 1 && cap->action <= kSkillHotkeys) {
      // Hotkey 3 on a cap becomes SkillHotkey1 + 2.
      action = Action::SkillHotkey1 + cap->action - 1;
    } else if (cap->action >= kFirstCommandCode) {
      action = CommandAction(cap->action);
    }
    // Keeps out the -1 of an unknown code, which would otherwise index far outside the map.
    if (action >= 0 && action < static_cast<int32_t>(map.keys.size())) {
      // The narrowing loses nothing, as kLastKey is 222.
      map.keys[static_cast<size_t>(action)] = static_cast<uint8_t>(k);
    }
  }
}

void OptionsMouseDown(int32_t code) {
  if (IsMouseCode(code)) {
    // The hover values come from the last drawn frame, so a press refers to what was on screen
    // then.
    pressedKind = hoverKind;
    pressedRow = hoverRow;
  } else if (code >= kFirstKey) {
    pressedKey = code;
    // DrawKeyboard counts this down once per drawn frame and forgets pressedKey when it reaches 0.
    highlightFrames = 25;
  }
}

void OptionsMouseUp(int32_t code) {
  if (!IsMouseCode(code)) return;
  // Only kind and row must match the press, not the value, so a bar can be dragged: pressed at
  // step 3 and released at step 8, it applies 8. The row keeps a press on one group of buttons
  // from being released on another of the same kind.
  if (pressedKind != Control::None && hoverKind == pressedKind && hoverRow == pressedRow) {
    Apply(hoverKind, hoverValue);
  }
  // With the press forgotten, another release applies nothing until a control is pressed again.
  hoverKind = pressedKind = 0;
  hoverRow = pressedRow = 0;
}

// Repeats the starting values of the definitions above, so a change to one must be made in both
// places.
void Reset() {
  hoverKind = hoverValue = hoverRow = 0;
  pressedKind = pressedRow = pressedKey = 0;
  highlightFrames = 0;
  dragAction = dragSkill = dragOrigin = 0;
  textSpeedLevel = 10;
}

}  // namespace config
