// The game in a real window on an X server (run under xvfb-run by CTest):
// it opens 804 x 615 and ends cleanly when the window is asked to close.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core.h"
#include "platform/fake_system.h"
#include "platform/sdl_tools.h"
#include "shell/main_form.h"
#include "tests/support/empty_tables.h"
#include "tests/support/temp_dir.h"

namespace {

platform::Rect seenRect, seenArea;
int32_t seenClientW = 0, seenClientH = 0;
int frames = 0;

void OnFrame() {
  ++frames;
  platform::Window* w = platform::Get().window;
  if (frames == 3) {
    seenRect = w->GetRect();
    seenArea = w->GetArea();
    w->ClientSize(seenClientW, seenClientH);
    platform::PostWindowClose();
  }
  // Never run for ever if the close request went astray.
  if (frames == 600) core::SetScreen(Screen::Quit);
}

TEST(RealWindow, OpensAt804x615AndClosesOnAWindowClose) {
  if (!std::getenv("VORLA_REAL_WINDOW"))
    GTEST_SKIP() << "runs under xvfb-run (the platform_real_window test)";
  testing_support::TempDir dir;
  core::startOptions.dataFolder = dir.path() + "data/";
  core::startOptions.devFolder = dir.path() + "dev/";
  testing_support::WriteEmptyTableFiles(core::startOptions.dataFolder);
  platform::Services services = platform::SdlServices();
  // Messages go to standard error, never to a box nobody can click.
  platform::FakeSystem system(services.system);
  system.echoMessages = true;
  services.system = &system;
  platform::Install(services);
  core::frameHook = &OnFrame;

  EXPECT_EQ(mainForm::Run(), 0);
  core::frameHook = nullptr;

  EXPECT_EQ(seenRect.w, 804);
  EXPECT_EQ(seenRect.h, 615);
  EXPECT_EQ(seenClientW, 804);
  EXPECT_EQ(seenClientH, 615);
  EXPECT_EQ(seenArea.x, 2);
  EXPECT_EQ(seenArea.y, 13);
  EXPECT_EQ(seenArea.w, 800);
  EXPECT_LT(frames, 600) << "the window-close event did not end the game";
  EXPECT_EQ(core::screen, Screen::Quitting);
  // The window is gone.
  EXPECT_EQ(platform::Get().window->GetRect().w, 0);
}

}  // namespace
