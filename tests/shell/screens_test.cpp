// The screen state machine and the input routing, as tables of cases. The
// sounds come from what the silent audio device was asked to run, the
// menu-bar layout and the title-map request from the map's own state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "shell/shell.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"
#include "world/world.h"

namespace {

// The key map that character creation writes.
KeyMap DefaultKeys() {
  KeyMap k;
  const std::pair<int, int> bindings[] = {
      {0, 90},  {1, 88},  {2, 67},  {3, 73},  {4, 77},  {5, 75},  {6, 49},  {7, 50},  {8, 51},  {9, 52},
      {10, 53}, {31, 37}, {32, 39}, {33, 38}, {34, 40}, {35, 72}, {36, 81}, {38, 27}, {39, 16}, {40, 66},
      {41, 17}, {42, 86}, {43, 84}, {44, 87}, {45, 83}, {46, 65}, {47, 68}, {48, 76}};
  for (auto [action, key] : bindings) k.keys[static_cast<size_t>(action)] = static_cast<uint8_t>(key);
  return k;
}

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seventeen fixed sounds, "s0" .. "s16".
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    std::vector<std::string> names;
    for (int i = 0; i <= 16; ++i) {
      names.push_back("s" + std::to_string(i));
      dir.Write("data/sfx/" + names.back() + ".mp3", "sound");
    }
    itemManager::uiTables.soundNames.Assign(0, std::move(names));
    audio = std::make_unique<directshow>();
    audio->initVolume(10, 10);
    core::audio = audio.get();
    login::currentCharacter = 1;
    login::characters[1].keyMap = DefaultKeys();
    login::sharedSave = {};
    Reset(Screen::Play, 0, false);
  }
  void TearDown() override { core::audio = nullptr; }

  // The fixed sounds run since the last reset, in order.
  std::vector<int32_t> Sounds() {
    std::vector<int32_t> ids;
    for (platform::PlayerId p : fake.audio.runs) {
      const std::string& path = fake.audio.players[p].path;
      size_t s = path.rfind("/s");
      ids.push_back(std::stoi(path.substr(s + 2)));
    }
    return ids;
  }

  void Reset(int32_t screen, int32_t base, bool developer) {
    core::screen = screen;
    core::mapBaseScreen = base;
    core::developerMode = developer;
    core::loopCode = 0;
    core::textFieldId = 0;
    core::skipNextRelease = false;
    core::upHeld = core::downHeld = core::leftHeld = core::rightHeld = false;
    core::cameraMaxX = core::cameraMaxY = 10;
    skills::Reset();
    map::Reset();
    npc::Reset();
    fake.audio.runs.clear();
    audio->musicState = 0;
    // A gate and a mob lie under the mouse, so the map's press handlers
    // leave a trace: a gate entered, a mob attacked, or only the hover cleared.
    map::gates.Allocate(1, 1);
    map::gates[1] = map::Gate{};
    map::gateCount = 1;
    map::hoveredGate = 1;
    map::targetMob = 1;
    map::reviveHovered = 1;
    fake.window.rightShift = fake.window.rightCtrl = false;
  }

  testing_support::TempDir dir;
  testing_support::FakePlatform fake;
  std::unique_ptr<directshow> audio;
};

// What the map's press handlers did: "gate" (a map change back to play),
// "editor gate" (a map change that keeps the screen), "attack" (a mob
// attacked), "press" (the hover cleared and nothing else), "" (not reached).
std::string MapCall() {
  if (map::fadeState == 4 && map::pendingPath != "map\\Login\\Login")
    return map::pendingBackToPlay ? "gate" : "editor gate";
  if (map::combatTimer == 100) return "attack";
  if (map::hoveredGate == 0) return "press";
  return "";
}

struct ScreenCase {
  int32_t from, base;
  bool developer;
  int32_t n;
  int32_t screen;               // the screen afterwards
  std::vector<int32_t> sounds;  // sounds asked for, in order
  int16_t menuBar;              // the menu-bar layout afterwards (0: none set)
};

TEST_F(Shell, SetScreenOpensClosesAndRefuses) {
  const ScreenCase cases[] = {
      // A normal map.
      {0, 0, false, 1, 1, {10}, 4},
      {0, 0, false, 2, 2, {10}, 4},
      {0, 0, false, 3, 3, {10}, 4},
      {0, 0, false, 5, 5, {10}, 4},
      {0, 0, false, 6, 6, {2}, 3},
      {0, 0, false, 8, 8, {1}, 0},
      {0, 0, false, 9, 9, {14}, 3},
      {15, 0, false, 9, 9, {}, 3},
      {0, 0, false, 10, 10, {11}, 0},
      {0, 0, false, 12, 0, {}, 0},  // no rest item: refused
      {0, 0, false, 14, 14, {2}, 3},
      {0, 0, false, 16, 16, {10}, 0},
      {0, 0, false, 18, 18, {9}, 5},
      {18, 0, false, 19, 19, {10}, 0},
      {0, 0, false, 15, 15, {}, 0},
      {0, 0, false, 25, 25, {}, 0},
      // The developer screens open only in developer mode.
      {0, 0, false, 20, 0, {}, 0},
      {0, 0, false, 21, 0, {}, 0},
      {0, 0, false, 22, 0, {}, 0},
      {0, 0, false, 24, 0, {}, 0},
      {0, 0, true, 20, 20, {}, 6},
      {0, 0, true, 21, 21, {}, 6},
      {0, 0, true, 22, 22, {}, 6},
      {18, 0, true, 23, 23, {}, 6},
      // Back to play with the closing sound of the window left.
      {1, 0, false, 0, 0, {9}, 4},
      {16, 0, false, 0, 0, {9}, 4},
      {19, 0, false, 0, 0, {9}, 4},
      {7, 0, false, 0, 0, {2}, 4},
      {10, 0, false, 0, 0, {2}, 4},
      {12, 0, false, 0, 0, {15}, 4},
      {9, 0, false, 0, 0, {}, 4},
      // One window straight to another.
      {1, 0, false, 2, 2, {10}, 4},
      // The codes above the screens.
      {1, 0, false, 98, 1, {}, 4},
      {18, 0, false, 99, 18, {}, 0},
      // A special map: its own layout first, some windows refused, and back
      // to the map's own screen.
      {-2, -2, false, 1, 1, {10}, 1},
      {-2, -2, true, 1, 1, {10}, 2},
      {-2, -2, false, 2, -2, {}, 1},
      {-2, -2, true, 2, 2, {10}, 2},
      {-2, -2, false, 3, -2, {}, 1},
      {-2, -2, false, 4, -2, {}, 1},
      {-2, -2, false, 5, 5, {10}, 1},
      {-2, -2, false, 6, 6, {2}, 3},
      {1, -2, false, 0, -2, {9}, 1},
      {3, -3, false, 0, -3, {}, 1},
      {6, -5, false, 0, -5, {2}, 1},
      {1, -4, false, 0, 0, {9}, 1},
      {1, -2, false, 98, 1, {}, 1},
      {18, -2, false, 19, 19, {}, 1},
  };
  for (const ScreenCase& c : cases) {
    Reset(c.from, c.base, c.developer);
    core::SetScreen(c.n);
    std::string where = "from " + std::to_string(c.from) + " (base " + std::to_string(c.base) + ") to " +
                        std::to_string(c.n) + (c.developer ? " in developer mode" : "");
    EXPECT_EQ(core::screen, c.screen) << where;
    EXPECT_EQ(Sounds(), c.sounds) << where;
    EXPECT_EQ(map::menuBarMode, c.menuBar) << where;
    // Returning to play resumes the map's music.
    EXPECT_EQ(audio->musicState, c.n == 0 ? 1 : 0) << where;
  }
}

TEST_F(Shell, SetScreenSideEffects) {
  // Every change resets the input state and empties the held item.
  core::upHeld = core::leftHeld = true;
  core::textFieldId = 7;
  inventory::heldItem.id = 12;
  core::SetScreen(Screen::CharacterWindow);
  EXPECT_FALSE(core::upHeld || core::leftHeld);
  EXPECT_EQ(core::textFieldId, 0);
  EXPECT_EQ(inventory::heldItem.id, 0);

  Reset(Screen::Play, 0, false);
  core::SetScreen(Screen::RewardPopup);
  EXPECT_TRUE(core::skipNextRelease);

  Reset(Screen::Stash, 0, false);
  core::SetScreen(Screen::Book);
  EXPECT_EQ(core::previousScreen, Screen::Stash);

  Reset(Screen::Play, 0, true);
  core::SetScreen(Screen::NpcEditor);
  EXPECT_TRUE(npc::storyDirty);

  Reset(Screen::Title, 0, false);
  core::SetScreen(Screen::ToTitle);
  EXPECT_EQ(map::pendingPath, "map\\Login\\Login");
  EXPECT_EQ(map::pendingCameraX, 0);
  EXPECT_TRUE(map::pendingBackToPlay);
  EXPECT_FLOAT_EQ(map::fadeStep, 0.09f);

  Reset(Screen::Shop, 0, false);
  core::SetScreen(Screen::Quit);
  EXPECT_EQ(core::screen, Screen::Quit);
  EXPECT_EQ(core::loopCode, 200);
}

struct PressCase {
  int32_t screen;
  bool developer;
  int16_t code;
  int32_t expectScreen;
  const char* mapCall = "";   // the map handler the press reached
  bool asksForTitle = false;  // the title map was requested
};

TEST_F(Shell, PressesGoWhereTheScreenSends) {
  const PressCase cases[] = {
      // Play: the mouse, keys bound to the mouse buttons, window keys.
      {0, false, 1, 0, "gate"},
      {0, false, 88, 0, "gate"},
      {0, false, 67, 0, "attack"},
      {0, false, 90, 0, "attack"},
      {0, false, 73, 1},
      {0, false, 77, 2},
      {0, false, 81, 3},
      {0, false, 66, 4},
      {0, false, 75, 5},
      {0, false, 76, 16},
      {0, false, 27, 0, "", true},
      {-3, false, 27, -3, "", true},
      // The developer keys change nothing outside developer mode.
      {0, false, 19, 0},
      {0, false, 91, 0},
      {0, false, 144, 0},
      {0, false, 145, 0},
      {0, true, 19, 20},
      {0, true, 92, 24},
      {0, true, 255, 24},
      {0, true, 144, 21},
      {0, true, 145, 22},
      // Windows: their own key closes them, another key switches.
      {1, false, 73, 0},
      {1, false, 77, 2},
      {1, false, 27, 1, "", true},
      {2, false, 1, 2},
      {2, false, 77, 0},
      {13, false, 73, 1},
      {16, false, 76, 0},
      {12, false, 86, 0},
      // No title key in the quest list, the bestiary, the options, the
      // reward popup and the title screen.
      {3, false, 27, 3},
      {3, false, 81, 0},
      {4, false, 27, 4},
      {4, false, 66, 0},
      {5, false, 27, 5},
      {10, false, 27, 10},
      {18, false, 27, 18},
      // The options window takes keys untranslated; only its own key closes it.
      {5, false, 88, 5},
      {5, false, 73, 5},
      {5, false, 75, 0},
      // The title screen and the developer screens.
      {18, false, 19, 18},
      {18, true, 19, 23},
      {18, false, 255, 19},
      {23, true, 19, 18},
      {20, true, 19, 0},
      {20, true, 1, 20, "editor gate"},
      {20, true, 27, 20, "", true},
      {21, true, 144, 0},
      {22, true, 145, 0},
      {24, true, 255, 0},
      // A press on the death screen over REVIVE revives: the frozen world while
      // the map change back to play runs.
      {8, false, 1, 15, "gate"},
  };
  for (const PressCase& c : cases) {
    Reset(c.screen, 0, c.developer);
    core::OnInputDown(c.code);
    std::string where = "code " + std::to_string(c.code) + " on screen " + std::to_string(c.screen);
    EXPECT_EQ(core::screen, c.expectScreen) << where;
    EXPECT_EQ(MapCall(), c.mapCall) << where;
    EXPECT_EQ(map::pendingPath == "map\\Login\\Login", c.asksForTitle) << where;
  }
}

TEST_F(Shell, RightHandModifiersAreKeysOfTheirOwn) {
  // Right Shift arrives as 15 and so does not confirm the dialogue bound to Shift.
  struct Case {
    int16_t code;
    bool right;
    int16_t arrives;
  };
  const Case cases[] = {{16, false, 16}, {16, true, 15}, {17, true, 14}, {18, true, 11}, {17, false, 17}};
  for (const Case& c : cases) {
    Reset(Screen::Dialogue, 0, false);
    fake.window.rightShift = fake.window.rightCtrl = fake.window.rightAlt = c.right;
    core::OnInputDown(c.code);
    EXPECT_EQ(core::lastPressedCode, c.arrives) << c.code << (c.right ? " right" : " left");
  }
}

TEST_F(Shell, OptionsWindowSeesKeysUntranslated) {
  // K opens the options and also stands for the left button.
  login::characters[1].keyMap.keys[1] = 75;
  core::OnInputDown(75);
  EXPECT_EQ(MapCall(), "gate");
  Reset(Screen::Options, 0, false);
  core::OnInputDown(75);
  EXPECT_EQ(core::screen, Screen::Play);
}

TEST_F(Shell, ScrollKeysTextFieldsAndToggles) {
  // A scroll key holds its direction only where the map can scroll and the
  // character is not stunned; its release lets go.
  core::OnInputDown(37);
  EXPECT_TRUE(core::leftHeld);
  core::OnInputUp(37);
  EXPECT_FALSE(core::leftHeld);
  Reset(Screen::Play, 0, false);
  core::cameraMaxY = 0;
  core::OnInputDown(87);
  EXPECT_FALSE(core::upHeld);
  Reset(Screen::Play, 0, false);
  skills::effectValues[8] = 1;
  core::OnInputDown(68);
  EXPECT_FALSE(core::rightHeld);
  // The death screen scrolls even while stunned.
  Reset(Screen::Death, 0, false);
  skills::effectValues[8] = 1;
  core::OnInputDown(40);
  EXPECT_TRUE(core::downHeld);

  // With a text field active, keys bound to the mouse stay keys.
  Reset(Screen::Play, 0, false);
  core::textFieldId = 3;
  core::OnInputDown(88);
  EXPECT_EQ(MapCall(), "");

  // The editors' multi-line text takes the navigation keys as pseudo keys.
  const std::pair<int16_t, int16_t> pseudo[] = {{33, 26}, {36, 24}, {37, 30}, {40, 29}, {46, 7}};
  for (auto [code, key] : pseudo) {
    Reset(Screen::NpcEditor, 0, true);
    core::textFieldId = 999;
    core::OnInputDown(code);
    EXPECT_EQ(core::lastKey, key) << code;
    EXPECT_FALSE(core::leftHeld || core::downHeld);
  }
  Reset(Screen::BookEditor, 0, true);
  core::textFieldId = 999;
  core::OnInputDown(144);
  EXPECT_EQ(core::screen, Screen::BookEditor);

  // The dialogue box hides and shows; the shop action is held while its key is.
  Reset(Screen::Dialogue, 0, false);
  d2d::hideDialogueBox = false;
  core::OnInputDown(72);
  EXPECT_TRUE(d2d::hideDialogueBox);
  Reset(Screen::Shop, 0, false);
  core::OnInputDown(84);
  EXPECT_TRUE(core::shopAction);
  core::OnInputUp(84);
  EXPECT_FALSE(core::shopAction);
}

TEST_F(Shell, ReleasesPassOrNot) {
  // The release after the popup opened is swallowed.
  Reset(Screen::RewardPopup, 0, false);
  core::skipNextRelease = true;
  core::OnInputUp(1);
  EXPECT_EQ(core::screen, Screen::RewardPopup);
  EXPECT_FALSE(core::skipNextRelease);
  // The next one closes it.
  core::OnInputUp(1);
  EXPECT_EQ(core::screen, Screen::Play);
  EXPECT_TRUE(core::releasePasses);
  // A menu-bar button takes the release from the window: the item list
  // opens and the popup's own release does not run.
  Reset(Screen::RewardPopup, 0, false);
  map::hoveredMenuButton = map::pressedMenuButton = 8;
  core::OnInputUp(1);
  EXPECT_EQ(core::screen, Screen::ItemBrowser);
  EXPECT_FALSE(core::releasePasses);
  // A key release never passes; the book closes back to where it opened.
  Reset(Screen::Book, 0, false);
  core::previousScreen = Screen::Stash;
  core::OnInputUp(73);
  EXPECT_EQ(core::screen, Screen::Book);
  EXPECT_FALSE(core::releasePasses);
  core::OnInputUp(1);
  EXPECT_EQ(core::screen, Screen::Stash);
  EXPECT_EQ(core::lastPressedCode, 0);
}

}  // namespace
