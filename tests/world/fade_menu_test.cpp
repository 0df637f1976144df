// The fade state machine and the menu bar's press-then-release buttons.
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"

namespace {

class FadeTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    core::screen = Screen::Play;
    Current().location = {1, 1, 0};
    dir.Write("map/Alder/Town.txt", "Music=calm\n");
    map::Reset();
  }
  // Runs frames until the fade state is `state`; the number of frames.
  int FramesUntil(int16_t state, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      map::UpdateFadeAndMenuBar();
      if (map::fadeState == state) return n;
    }
    return -1;
  }
};

TEST_F(FadeTest, FrameCountsOfAMapChange) {
  struct Case {
    float step;
    int framesToLoad;   // the frame in which the level passes 1
    int framesToClear;  // from there until the fade-in is over
  };
  // 0.03: above 1 after 34 frames; the fade-in starts at 1.09 in the same
  // frame and needs 37 steps to reach 0. 0.09: 12 frames, then 13 steps.
  for (const Case& c : {Case{0.03f, 34, 36}, Case{0.09f, 12, 12}}) {
    map::RequestMapChange("map\\Alder\\Town", 0, 0, true, c.step);
    EXPECT_EQ(map::fadeState, 4);
    EXPECT_EQ(core::mapPath, "");  // nothing happens until the screen is black
    EXPECT_EQ(FramesUntil(5), c.framesToLoad) << c.step;
    EXPECT_EQ(core::mapPath, "map\\Alder\\Town");
    EXPECT_FLOAT_EQ(map::fadeLevel, 1.09f - c.step);
    EXPECT_EQ(FramesUntil(0), c.framesToClear) << c.step;
    EXPECT_EQ(map::fadeLevel, 0);
    core::mapPath.clear();
  }
}

TEST_F(FadeTest, ScriptedFadeAndTheGameStart) {
  map::fadeState = 6;
  EXPECT_EQ(FramesUntil(7), 34);  // up by 0.03 until above 1
  EXPECT_EQ(map::fadeLevel, 1);
  EXPECT_EQ(FramesUntil(0), 34);  // down by 0.03 until below 0
  EXPECT_EQ(map::fadeLevel, 0);

  map::fadeState = 2;
  for (int n = 1; n <= 11; ++n) map::UpdateFadeAndMenuBar();
  EXPECT_LT(map::fadeLevel, 1);
  map::UpdateFadeAndMenuBar();
  EXPECT_EQ(map::fadeLevel, 1);  // the game start runs and holds the level
}

TEST_F(FadeTest, ARequestDuringAScriptedFadeReplacesIt) {
  map::fadeState = 6;
  for (int n = 0; n < 17; ++n) map::UpdateFadeAndMenuBar();  // level 0.51
  map::RequestMapChange("map\\Alder\\Town", 0, 0, true, 0.03f);
  // From 0.51 the map-change fade reaches above 1 in 17 frames, and the
  // scripted fade never reaches its black-screen action (state 7).
  for (int n = 1; n <= 17; ++n) {
    map::UpdateFadeAndMenuBar();
    ASSERT_NE(map::fadeState, 7);
    if (n < 17) {
      ASSERT_EQ(map::fadeState, 4) << n;
    }
  }
  EXPECT_EQ(map::fadeState, 5);
  EXPECT_EQ(core::mapPath, "map\\Alder\\Town");
}

TEST_F(FadeTest, ASecondRequestReplacesThePendingOne) {
  map::RequestMapChange("map\\Alder\\Nowhere", 5, 5, true, 0.03f);
  for (int n = 0; n < 10; ++n) map::UpdateFadeAndMenuBar();
  map::RequestMapChange("map\\Alder\\Town", 0, 0, true, 0.03f);
  FramesUntil(5);
  EXPECT_EQ(core::mapPath, "map\\Alder\\Town");
}

class MenuBarTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    core::screen = Screen::Play;
    map::Reset();
    map::SetMenuBarMode(4);
    login::sharedSave.menuBarOff = 0;
  }
  void MoveTo(int32_t x, int32_t y) {
    core::mouseX = x;
    core::mouseY = y;
    map::UpdateFadeAndMenuBar();  // the frame notes what is hovered
  }
  // A click as the input routing delivers it: press, frame, release.
  void Press(int32_t x, int32_t y) {
    MoveTo(x, y);
    core::mouseHeld = true;
    map::MenuBarMouseDown(1);
  }
  void Release(int32_t x, int32_t y) {
    MoveTo(x, y);
    core::releasePasses = true;
    map::MenuBarMouseUp(1);
  }
};

TEST_F(MenuBarTest, PressOnOneButtonAndReleaseOnAnotherDoesNothing) {
  Press(30, 10);  // options
  EXPECT_EQ(map::pressedMenuButton, 1);
  Release(100, 10);  // inventory
  EXPECT_EQ(map::hoveredMenuButton, 2);
  EXPECT_EQ(core::screen, Screen::Play);
  EXPECT_TRUE(core::mouseHeld);
  EXPECT_TRUE(core::releasePasses);

  Press(100, 10);
  Release(100, 10);
  EXPECT_EQ(core::screen, Screen::CharacterWindow);
  EXPECT_FALSE(core::mouseHeld);
  EXPECT_FALSE(core::releasePasses);  // the bar took the release
  Press(100, 10);
  Release(100, 10);
  EXPECT_EQ(core::screen, Screen::Play);  // the same button closes it

  // Nothing pressed, nothing hovered: the release clears the held flag and
  // passes on.
  Press(400, 300);
  Release(400, 300);
  EXPECT_EQ(map::hoveredMenuButton, 0);
  EXPECT_FALSE(core::mouseHeld);
  EXPECT_TRUE(core::releasePasses);

  // Only the left button latches.
  MoveTo(30, 10);
  map::MenuBarMouseDown(2);
  EXPECT_EQ(map::pressedMenuButton, 0);
}

TEST_F(MenuBarTest, LayoutsShowTheirButtons) {
  struct Case {
    int16_t mode;
    int32_t x, y;
    int16_t hovered;
  };
  const Case cases[] = {
      {4, 1, 10, 1},   {4, 0, 10, 0},   {4, 67, 10, 0},  {4, 68, 10, 2},  {4, 150, 10, 4}, {4, 250, 10, 3},
      {4, 300, 10, 5}, {4, 700, 10, 8}, {4, 780, 10, 6}, {4, 30, 21, 0},  {4, 30, 0, 0},   {1, 30, 10, 1},
      {1, 150, 10, 0}, {2, 150, 10, 4}, {2, 250, 10, 0}, {3, 30, 10, 0},  {3, 780, 10, 6}, {5, 50, 40, 7},
      {5, 50, 10, 0},  {5, 750, 40, 6}, {5, 780, 40, 0}, {6, 780, 10, 0},
  };
  for (const Case& c : cases) {
    map::SetMenuBarMode(c.mode);
    MoveTo(c.x, c.y);
    EXPECT_EQ(map::hoveredMenuButton, c.hovered) << "mode " << c.mode << " at " << c.x << "," << c.y;
  }
  // Switched off, or during a fade, nothing is hovered.
  map::SetMenuBarMode(4);
  login::sharedSave.menuBarOff = 1;
  MoveTo(30, 10);
  EXPECT_EQ(map::hoveredMenuButton, 0);
  login::sharedSave.menuBarOff = 0;
  map::fadeState = 5;
  map::fadeLevel = 0.5f;
  MoveTo(30, 10);
  EXPECT_EQ(map::hoveredMenuButton, 0);
}

TEST_F(MenuBarTest, TitleOptionsToggleOverTheTitle) {
  map::SetMenuBarMode(5);
  core::screen = Screen::Title;
  Press(50, 40);
  Release(50, 40);
  EXPECT_EQ(core::screen, Screen::TitleOptions);
  Press(50, 40);
  Release(50, 40);
  EXPECT_EQ(core::screen, Screen::Title);
}

}  // namespace

namespace {

class OverlayTest : public testing_support::WorldTest {
 protected:
  platform::TextureId Atlas(int32_t slot) {
    dir.Write("atlas" + std::to_string(slot) + ".png", testing_support::SolidPng(1, 1));
    int32_t w = 0, h = 0;
    engine->LoadImage("atlas" + std::to_string(slot), 0, slot, w, h);
    return gfx.lastCreated;
  }
};

TEST_F(OverlayTest, MapTimerDigitsBannerNoticesAndShake) {
  const platform::TextureId image2 = Atlas(2), image5 = Atlas(5), image7 = Atlas(7);
  map::MapEvent = map::MapEventRecord{};
  skills::InitCountdown(map::MapEvent.timer, 1);
  skills::AddCountdownSeconds(map::MapEvent.timer, 754);  // 12:34
  gfx.log.clear();
  map::DrawMapOverlays();
  std::vector<std::array<float, 4>> got;  // source x, source y, x, y
  for (const auto& d : gfx.Draws(image2)) got.push_back({d.src.x, d.src.y, d.dst.x, d.dst.y});
  EXPECT_EQ(got, (std::vector<std::array<float, 4>>{{428, 236, 322, 5},
                                                    {337, 380, 337, 17},
                                                    {354, 380, 358, 17},
                                                    {371, 380, 404, 17},
                                                    {388, 380, 425, 17}}));
  map::MapEvent.timer.id = 2;
  gfx.log.clear();
  map::DrawMapOverlays();
  got.clear();
  for (const auto& d : gfx.Draws(image5)) got.push_back({d.src.x, d.src.y, d.dst.x, d.dst.y});
  EXPECT_EQ(got, (std::vector<std::array<float, 4>>{{204, 112, 471, 11},
                                                    {216, 112, 481, 11},
                                                    {228, 112, 497, 11},
                                                    {240, 112, 507, 11},
                                                    {312, 112, 491, 11}}));

  // The banner: its frame from image 7 and its icon from image 2.
  map::MapEvent.timer.id = 0;
  map::MapEvent.bannerShown = true;
  map::MapEvent.bannerIcon = 2;
  gfx.log.clear();
  map::DrawMapOverlays();
  ASSERT_EQ(gfx.Draws(image7).size(), 1u);
  EXPECT_EQ(gfx.Draws(image7)[0].src.y, 2536);
  ASSERT_EQ(gfx.Draws(image2).size(), 1u);
  EXPECT_EQ(gfx.Draws(image2)[0].src.y, 250);

  // A notice fades by k x 0.004 a frame.
  map::MapEvent.bannerShown = false;
  map::MapEvent.notices[1].timer = 1;
  map::DrawMapOverlays();
  EXPECT_FLOAT_EQ(map::MapEvent.notices[1].timer, 0.996f);

  // A scene shake moves only the scene pictures and ends after 32 steps.
  itemManager::uiTables.shakeOffsets.Allocate(0, 31);
  for (int32_t i = 0; i <= 31; ++i) itemManager::uiTables.shakeOffsets[i] = static_cast<int16_t>(i % 4);
  map::MapEvent.shakeMode = 2;
  map::MapEvent.shakeStep = 0;
  for (int step = 0; step < 31; ++step) map::AdvanceScreenShake();
  EXPECT_EQ(d2d::shakeOffset, 30 % 4);
  EXPECT_EQ(map::MapEvent.shakeMode, 2);
  map::AdvanceScreenShake();
  EXPECT_EQ(map::MapEvent.shakeMode, 0);
  d2d::shakeOffset = 7;
  map::AdvanceScreenShake();  // no shake runs
  EXPECT_EQ(d2d::shakeOffset, 7);
}

TEST_F(OverlayTest, TheFadeCoversTheFrameAndHidesTheCursor) {
  Atlas(2);
  map::fadeState = 5;
  map::fadeStep = 0.03f;
  map::fadeLevel = 1.09f;
  gfx.log.clear();
  map::UpdateFadeAndMenuBar();
  size_t fills = 0;
  for (const auto& r : gfx.log) {
    if (r.kind == platform::DrawRecord::Kind::FillRect) {
      ++fills;
      EXPECT_EQ(r.dst.w, 800);
      EXPECT_EQ(r.dst.h, 600);
      EXPECT_FLOAT_EQ(r.color.a, 1);  // above 1 draws as fully black
    }
  }
  EXPECT_EQ(fills, 1u);
  EXPECT_TRUE(gfx.Draws().empty());  // no cursor
  map::fadeState = 0;
  gfx.log.clear();
  map::UpdateFadeAndMenuBar();
  EXPECT_FALSE(gfx.Draws().empty());  // the cursor
}

}  // namespace
