// Window layouts and mouse scales, mode switches, display-mode changes, the
// resolution list and the title bar.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/table_files.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "tests/support/fake_platform.h"
#include "world/login.h"

namespace {

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    login::sharedSave = {};
    core::windowMode = 0;
    core::clientWidth = core::clientHeight = 0;
    core::resolutions.clear();
    core::taskbarShown = true;
    fake.window.rect = {100, 50, 804, 615};
  }
  void Desktop(int16_t w, int16_t h) {
    fake.window.desktopWidth = w;
    fake.window.desktopHeight = h;
    core::desktopSize = {w, h};
  }
  testing_support::FakePlatform fake;
};

TEST_F(Window, LayoutsAndMouseScales) {
  struct Case {
    uint8_t mode;
    int16_t desktopW, desktopH;
    int32_t clientW, clientH;
    int32_t x, y, w, h;
    float scaleX, scaleY;
  };
  const Case cases[] = {
      {0, 1920, 1080, 804, 615, 2, 13, 800, 600, 1, 1},
      {1, 1920, 1080, 1920, 1080, 240, 0, 1440, 1080, 0.5555556f, 0.5555556f},
      // 1024 x 1.333 = 1364.992: wider than the screen.
      {1, 1280, 1024, 1280, 1024, -42, 0, 1365, 1024, 0.5860806f, 0.5859375f},
      {2, 1920, 1080, 1024, 768, 112, 84, 800, 600, 1, 1},
  };
  for (const Case& c : cases) {
    Desktop(c.desktopW, c.desktopH);
    login::sharedSave.windowMode = c.mode;
    fake.window.rect = {0, 0, c.clientW, c.clientH};
    core::clientWidth = 0;
    mainForm::Form_Resize();
    EXPECT_EQ(core::areaX, c.x) << int(c.mode) << " " << c.desktopW;
    EXPECT_EQ(core::areaY, c.y);
    EXPECT_EQ(core::areaWidth, c.w);
    EXPECT_EQ(core::areaHeight, c.h);
    EXPECT_FLOAT_EQ(core::mouseScaleX, c.scaleX);
    EXPECT_FLOAT_EQ(core::mouseScaleY, c.scaleY);
    EXPECT_EQ(fake.window.area.x, c.x);
    EXPECT_EQ(fake.window.area.w, c.w);
  }
  // The pointer lands in game coordinates.
  platform::Event move;
  move.kind = platform::EventKind::AreaMouseMove;
  move.x = 720;
  move.y = 540;
  core::HandleEvent(move);
  EXPECT_EQ(core::mouseX, 720);
  Desktop(1920, 1080);
  login::sharedSave.windowMode = 1;
  fake.window.rect = {0, 0, 1920, 1080};
  mainForm::Form_Resize();
  core::HandleEvent(move);
  EXPECT_EQ(core::mouseX, 400);
  EXPECT_EQ(core::mouseY, 300);
  // While shutting down the layout stands still.
  login::sharedSave.windowMode = 3;
  fake.window.rect = {0, 0, 804, 615};
  mainForm::Form_Resize();
  EXPECT_EQ(core::areaWidth, 1440);
}

TEST_F(Window, SwitchingModesAndBack) {
  Desktop(1920, 1080);
  core::SetWindowMode(1);
  EXPECT_EQ(core::windowMode, 1);
  EXPECT_EQ(login::sharedSave.windowMode, 1);
  EXPECT_EQ(fake.window.rect.w, 1920);
  EXPECT_EQ(core::areaWidth, 1440);
  EXPECT_FALSE(core::taskbarShown);
  // Back in the window where the player had put it.
  core::SetWindowMode(0);
  EXPECT_EQ(fake.window.rect.x, 100);
  EXPECT_EQ(fake.window.rect.y, 50);
  EXPECT_EQ(fake.window.rect.w, 804);
  EXPECT_EQ(core::areaX, 2);
  EXPECT_EQ(core::areaY, 13);
  EXPECT_TRUE(core::taskbarShown);
  EXPECT_TRUE(fake.window.stripShown);

  // Exclusive full screen at the saved resolution, then the desktop again.
  fake.window.modes = {{1024, 768, 32, 60}};
  login::sharedSave.fullscreenResolution = {1024, 768};
  core::SetWindowMode(2);
  EXPECT_EQ(fake.window.exclusiveRequests.size(), 1u);
  EXPECT_TRUE(fake.window.exclusive);
  EXPECT_EQ(core::areaX, 112);
  EXPECT_EQ(core::areaY, 84);
  core::SetWindowMode(0);
  EXPECT_FALSE(fake.window.exclusive);
  EXPECT_EQ(fake.window.rect.x, 100);
  EXPECT_EQ(core::areaX, 2);
}

TEST_F(Window, AModeTheDisplayRefusesFallsBackToTheWindow) {
  Desktop(1920, 1080);
  fake.window.modes = {{1280, 720, 32, 60}};
  login::sharedSave.fullscreenResolution = {1280, 720};
  fake.window.failExclusive = 1000;
  uint32_t before = fake.system.now;
  core::SetWindowMode(2);
  EXPECT_EQ(core::windowMode, 0);
  EXPECT_EQ(login::sharedSave.windowMode, 0);
  EXPECT_FALSE(fake.window.exclusive);
  EXPECT_EQ(fake.window.rect.w, 804);
  // A few tries, 100 ms apart, and not for ever.
  EXPECT_EQ(fake.window.exclusiveRequests.size(), 5u);
  EXPECT_EQ(fake.system.now - before, 400u);

  // A change that works on a second try goes through.
  fake.window.failExclusive = 1;
  fake.window.exclusiveRequests.clear();
  EXPECT_TRUE(core::ApplyDisplayMode({1280, 720}, 2));
  EXPECT_EQ(fake.window.exclusiveRequests.size(), 2u);
  EXPECT_EQ(login::sharedSave.fullscreenResolution, (Resolution{1280, 720}));
  // A size the display does not offer is refused at once.
  fake.window.exclusiveRequests.clear();
  EXPECT_FALSE(core::ApplyDisplayMode({640, 480}, 2));
  EXPECT_TRUE(fake.window.exclusiveRequests.empty());
}

TEST_F(Window, ResolutionListFromTheDisplayModes) {
  Desktop(1920, 1080);
  core::refreshRate = 60;
  core::AddResolution(1920, 1080);
  fake.window.modes = {
      {1920, 1080, 32, 60},                       // already entry 1
      {1280, 720, 32, 75},                        // another refresh rate
      {1280, 720, 32, 60},  {1024, 768, 32, 60},  // taller than 720
      {1024, 600, 32, 60},  {960, 600, 32, 60},
      {800, 600, 32, 60},   {800, 600, 32, 60},  // the same size twice
      {640, 480, 16, 60},                        // fewer bits: the scan stops here
      {1152, 648, 32, 60},
  };
  core::EnumResolutions();
  const std::vector<Resolution> expect = {{1920, 1080}, {1280, 720}, {1024, 600}, {960, 600}, {800, 600}};
  EXPECT_EQ(core::resolutions, expect);
  EXPECT_EQ(core::resolutionCount, 5);
  // At most five entries.
  core::AddResolution(1100, 620);
  EXPECT_EQ(core::resolutions.size(), 5u);
  // A saved resolution the display no longer offers becomes entry 1.
  login::sharedSave.fullscreenResolution = {1600, 700};
  core::ValidateResolution();
  EXPECT_EQ(login::sharedSave.fullscreenResolution, (Resolution{1920, 1080}));
  login::sharedSave.fullscreenResolution = {960, 600};
  core::ValidateResolution();
  EXPECT_EQ(login::sharedSave.fullscreenResolution, (Resolution{960, 600}));
}

TEST_F(Window, TitleBarTextDragAndDoubleClick) {
  BitmapFont font;
  font.cellWidth = 8;
  font.cellHeight = 11;
  font.advances['A' - 32] = 7;
  font.advances['B' - 32] = 6;
  itemManager::fonts.Allocate(1, 4);
  itemManager::fonts[4] = font;
  core::areaX = 2;
  fake.window.blits.clear();
  // Codes without a glyph take no room.
  d2d::DrawTitleText(std::string("A\x01") + "B", 10);
  ASSERT_EQ(fake.window.blits.size(), 2u);
  EXPECT_EQ(fake.window.blits[0].sx, 33 * 8);
  EXPECT_EQ(fake.window.blits[0].dx, 12);
  EXPECT_EQ(fake.window.blits[0].dy, 2);
  EXPECT_EQ(fake.window.blits[0].h, 11);
  EXPECT_EQ(fake.window.blits[1].sx, 34 * 8);
  EXPECT_EQ(fake.window.blits[1].dx, 19);

  // Dragging by the title bar moves the window with the pointer.
  fake.window.cursorX = 150;
  fake.window.cursorY = 60;
  mainForm::Form_MouseDown(1);
  fake.window.cursorX = 400;
  fake.window.cursorY = 300;
  mainForm::Title_Move();
  EXPECT_EQ(fake.window.rect.x, 350);
  EXPECT_EQ(fake.window.rect.y, 290);
  mainForm::Form_MouseUp(1);
  EXPECT_FALSE(core::dragging);
  // Leaving the frame ends the hover.
  core::titleHover = true;
  fake.window.cursorOverFrame = false;
  mainForm::Title_Move();
  EXPECT_FALSE(core::titleHover);

  // A right double click changes nothing; a left one toggles the mode.
  Desktop(1920, 1080);
  mainForm::Form_MouseUp(2);
  mainForm::Form_DblClick();
  EXPECT_EQ(core::windowMode, 0);
  mainForm::Form_MouseUp(1);
  mainForm::Form_DblClick();
  EXPECT_EQ(core::windowMode, 1);
  // No dragging outside the window mode.
  mainForm::Form_MouseDown(1);
  EXPECT_FALSE(core::dragging);
  mainForm::Form_MouseUp(1);
  mainForm::Form_DblClick();
  EXPECT_EQ(core::windowMode, 0);
}

}  // namespace
