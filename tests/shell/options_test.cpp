// The options window: each setting applied only by a release over the
// control that was pressed, the bars' extent, the key highlight, and
// rebinding by dragging icons between key caps.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "items/item_manager.h"
#include "shell/config.h"
#include "world/login.h"

namespace {

constexpr int kI = 73, kM = 77, kP = 80;

class Options : public ::testing::Test {
 protected:
  void SetUp() override {
    login::currentCharacter = 1;
    login::sharedSave = {};
    KeyMap& keys = login::characters[1].keyMap;
    keys = {};
    keys.keys[Action::CharacterWindow] = kI;
    keys.keys[Action::WorldMap] = kM;
    auto& caps = itemManager::uiTables.keyCaps;
    caps.Allocate(0, 222);
    caps[kI] = {100, 300, 32, 0, 0, 0};
    caps[kM] = {200, 300, 32, 0, 0, 0};
    caps[kP] = {300, 300, 48, 0, 8, 0};
    core::loopCode = 0;
    core::mouseHeld = false;
    config::Reset();
  }

  void Mouse(int32_t x, int32_t y) {
    core::mouseX = x;
    core::mouseY = y;
  }
  // A frame of the window with the mouse at (x, y), then a press there.
  void PressAt(int32_t x, int32_t y) {
    Mouse(x, y);
    config::DrawOptionsWindow();
    config::OptionsMouseDown(1);
  }
  void ReleaseAt(int32_t x, int32_t y) {
    Mouse(x, y);
    config::DrawOptionsWindow();
    config::OptionsMouseUp(1);
  }
  // The middle of key cap k.
  void OverCap(int32_t k, bool held) {
    const KeyCap& c = itemManager::uiTables.keyCaps[k];
    Mouse(c.x + c.width / 2, c.y + 16);
    core::mouseHeld = held;
    config::DrawOptionsWindow();
  }
  // Drags the icon of cap `from` onto cap `to`.
  void Drag(int32_t from, int32_t to) {
    OverCap(from, true);
    OverCap(to, true);
    OverCap(to, false);
  }
  static int16_t CapAction(int32_t k) { return itemManager::uiTables.keyCaps[k].action; }
  static uint8_t Key(int32_t action) { return login::Current().keyMap.keys[static_cast<size_t>(action)]; }
};

TEST_F(Options, EachSettingChangesOnlyOnAReleaseOverItsControl) {
  // The window's panel has its rows at 111, 157 and 203 (base 107).
  struct Case {
    const char* what;
    int32_t x, y;
    bool (*applied)();
  };
  const SharedSave& s = login::sharedSave;
  const Case cases[] = {
      {"text speed level 10", 126 + 9 * 16 + 5, 111,
       [] { return login::sharedSave.textSpeed == 999 && config::textSpeedLevel == 10; }},
      {"text speed level 4", 126 + 3 * 16 + 5, 111, [] { return login::sharedSave.textSpeed == 6; }},
      {"experience rate 3", 126 + 2 * 16 + 5, 157, [] { return login::sharedSave.expRate == 3; }},
      {"upgrade rule 2", 235, 203, [] { return login::sharedSave.upgradeSlotRule == 2; }},
      {"menu bar off", 405, 111, [] { return login::sharedSave.menuBarOff == 1; }},
      {"music 4", 321 + 3 * 16 + 5, 157, [] { return login::sharedSave.musicLevel == 4; }},
      {"sound 7", 321 + 6 * 16 + 5, 203, [] { return login::sharedSave.soundLevel == 7; }},
      {"software renderer", 600, 111, [] { return core::loopCode == 198; }},
      {"full window", 570, 157, [] { return login::sharedSave.windowMode == 1; }},
  };
  for (const Case& c : cases) {
    login::sharedSave = {};
    login::sharedSave.textSpeed = 48;
    core::loopCode = 0;
    config::OpenOptions();
    const std::vector<uint8_t> before = codec::Encode(s);
    // Pressed here, released away from it: nothing changes.
    PressAt(c.x, c.y);
    ReleaseAt(5, 590);
    EXPECT_EQ(codec::Encode(s), before) << c.what;
    EXPECT_EQ(core::loopCode, 0) << c.what;
    // Pressed away, released here: nothing changes either.
    PressAt(5, 590);
    ReleaseAt(c.x, c.y);
    EXPECT_EQ(codec::Encode(s), before) << c.what;
    PressAt(c.x, c.y);
    ReleaseAt(c.x, c.y);
    EXPECT_TRUE(c.applied()) << c.what;
  }
}

TEST_F(Options, ControlsAreTheirOwnAndBarsEndAtTheirWidth) {
  config::OpenOptions();
  // Mouse code 1 with nothing hovered is no control (it is also the music bar's kind).
  PressAt(5, 590);
  ReleaseAt(321 + 5, 157);
  EXPECT_EQ(login::sharedSave.musicLevel, 10);
  // A press on the menu-bar buttons released over the window-mode buttons
  // (both of kind 2) applies neither.
  PressAt(405, 111);
  ReleaseAt(570, 157);
  EXPECT_EQ(login::sharedSave.menuBarOff, 0);
  EXPECT_EQ(login::sharedSave.windowMode, 0);

  struct Probe {
    int32_t x;
    int32_t kind;
    int32_t value;
  };
  const Probe probes[] = {{125, 0, 0}, {126, 1, 1}, {126 + 159, 1, 10}, {126 + 160, 0, 0}, {126 + 400, 0, 0}};
  for (const Probe& p : probes) {
    Mouse(321 - 126 + p.x, 157);
    config::DrawOptionsWindow();
    EXPECT_EQ(config::hoverKind, p.kind) << p.x;
    if (p.kind != 0) {
      EXPECT_EQ(config::hoverValue, p.value) << p.x;
    }
  }
  // The control in force cannot be hovered.
  Mouse(325, 111);
  config::DrawOptionsWindow();
  EXPECT_EQ(config::hoverKind, 0);
}

TEST_F(Options, APressedKeyIsHighlightedFor25Frames) {
  config::OpenOptions();
  Mouse(5, 590);
  config::OptionsMouseDown(kP);
  EXPECT_EQ(config::hoverKind, 0);
  EXPECT_EQ(config::pressedKind, 0);  // a key is never taken as a control
  int frames = 0;
  while (config::pressedKey == kP && frames < 100) {
    config::DrawOptionsWindow();
    ++frames;
  }
  EXPECT_EQ(frames, 25);
}

TEST_F(Options, OpeningPutsTheBindingsOnTheCapsAndClearsStaleOnes) {
  itemManager::uiTables.keyCaps[kP].action = 1745;              // left from another character
  login::Current().keyMap.keys[Action::SkillHotkey1 + 2] = kP;  // slot 3's hotkey
  login::Current().skills[2].skillId = 17;
  config::OpenOptions();
  EXPECT_EQ(CapAction(kI), 1269);
  EXPECT_EQ(CapAction(kM), 1241);
  EXPECT_EQ(CapAction(kP), 3);
  EXPECT_EQ(itemManager::uiTables.keyCaps[kP].skillId, 17);

  login::Current().keyMap.keys[Action::SkillHotkey1 + 2] = 0;
  config::OpenOptions();
  EXPECT_EQ(CapAction(kP), 0);
  config::ApplyKeyBindings();
  EXPECT_EQ(Key(Action::QuestList), 0);
}

TEST_F(Options, DraggingAnIconRebindsAndADropOnAnotherSwaps) {
  config::OpenOptions();
  Drag(kI, kP);
  EXPECT_EQ(CapAction(kI), 0);
  EXPECT_EQ(CapAction(kP), 1269);
  EXPECT_EQ(Key(Action::CharacterWindow), kP);
  EXPECT_EQ(Key(Action::WorldMap), kM);

  Drag(kP, kM);
  EXPECT_EQ(CapAction(kM), 1269);
  EXPECT_EQ(CapAction(kP), 1241);
  EXPECT_EQ(Key(Action::CharacterWindow), kM);
  EXPECT_EQ(Key(Action::WorldMap), kP);
}

TEST_F(Options, AHeldIconPicksUpNothingElseAndAReleaseAwayDropsIt) {
  config::OpenOptions();
  OverCap(kI, true);
  ASSERT_EQ(config::dragAction, 1269);
  OverCap(kM, true);  // passing over another icon while holding one
  EXPECT_EQ(config::dragAction, 1269);
  EXPECT_EQ(CapAction(kM), 1241);

  // Released away from every cap: the drag ends, the key map keeps the key.
  Mouse(5, 590);
  core::mouseHeld = false;
  config::DrawOptionsWindow();
  EXPECT_EQ(config::dragAction, 0);
  OverCap(kP, false);
  EXPECT_EQ(CapAction(kP), 0);
  EXPECT_EQ(Key(Action::CharacterWindow), kI);
}

TEST_F(Options, TextSpeedsAndLevels) {
  const int16_t speeds[] = {1, 2, 3, 6, 9, 12, 24, 48, 96, 999};
  for (int32_t level = 1; level <= 10; ++level) {
    EXPECT_EQ(config::TextSpeedOfLevel(level), speeds[level - 1]);
    EXPECT_EQ(config::LevelOfTextSpeed(speeds[level - 1]), level);
  }
  // A stored speed of no level still shows on the bar.
  EXPECT_EQ(config::LevelOfTextSpeed(0), 1);
  EXPECT_EQ(config::LevelOfTextSpeed(5000), 10);
}

}  // namespace
