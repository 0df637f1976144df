// Start-up values, the frame clock and a whole run of the game on the fakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "tests/support/empty_tables.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "world/login.h"

namespace {

TEST(StartUp, StepConstantsFollowTheRefreshRate) {
  struct Case {
    int32_t hz;
    int32_t halfRefresh;
    float stepBase;
    float step5;
  };
  // 29.5 and 37.5 frames round to the even neighbours 30 and 38.
  const Case cases[] = {
      {59, 30, 140.0f / 59, 140.0f / 59 * 5},
      {60, 30, 2.3333333f, 11.666667f},
      {75, 38, 1.8666667f, 9.3333333f},
      {140, 70, 1.0f, 5.0f},
  };
  for (const Case& c : cases) {
    core::SetStepConstants(c.hz);
    EXPECT_EQ(core::halfRefresh, c.halfRefresh) << c.hz;
    EXPECT_FLOAT_EQ(core::stepBase, c.stepBase) << c.hz;
    EXPECT_FLOAT_EQ(core::step5, c.step5) << c.hz;
  }
  // A multiple is k times the decimal factor rounded once: at 60 Hz
  // 2.3333333 x 0.05 is 0.11666666, where a float factor would give the
  // next float up, 0.11666667.
  core::SetStepConstants(60);
  EXPECT_EQ(core::step0_05, 0.11666666f);
  EXPECT_EQ(core::step0_2, 0.46666664f);
  EXPECT_EQ(core::step0_02, 0.046666667f);
  // At 140 Hz the base is 1, so every multiple is its own factor.
  core::SetStepConstants(140);
  const std::pair<float*, float> multiples[] = {
      {&core::step0_001, 0.001f}, {&core::step0_004, 0.004f}, {&core::step0_01, 0.01f},
      {&core::step0_015, 0.015f}, {&core::step0_02, 0.02f},   {&core::step0_03, 0.03f},
      {&core::step0_04, 0.04f},   {&core::step0_05, 0.05f},   {&core::step0_08, 0.08f},
      {&core::step0_2, 0.2f},     {&core::step0_25, 0.25f},   {&core::step0_75, 0.75f},
      {&core::step1_5, 1.5f},     {&core::step2, 2.0f},       {&core::step2_5, 2.5f},
      {&core::step3, 3.0f},       {&core::step5, 5.0f},
  };
  for (const auto& [value, factor] : multiples) EXPECT_FLOAT_EQ(*value, factor);
}

TEST(StartUp, RefreshRateDesktopFoldersAndDeveloperMode) {
  struct Case {
    int32_t display;
    int32_t pinned;
    int32_t expect;
  };
  const Case cases[] = {{0, 0, 60}, {1, 0, 60}, {75, 0, 75}, {75, 140, 140}};
  for (const Case& c : cases) {
    testing_support::FakePlatform fake;
    fake.window.refreshRate = c.display;
    fake.window.desktopWidth = 1600;
    fake.window.desktopHeight = 900;
    fake.system.executableFolder = "/opt/game/";
    core::startOptions = {};
    core::startOptions.refreshRate = c.pinned;
    core::startOptions.developerMode = c.pinned == 140;
    core::StartUp();
    EXPECT_EQ(core::refreshRate, c.expect);
    EXPECT_EQ(core::desktopSize, (Resolution{1600, 900}));
    ASSERT_EQ(core::resolutions.size(), 1u);
    EXPECT_EQ(core::resolutions[0], (Resolution{1600, 900}));
    EXPECT_EQ(core::dataFolder, "/opt/game/data/");
    EXPECT_EQ(core::devFolder, "/opt/game/dev/");
    EXPECT_EQ(core::developerMode, c.pinned == 140);
    // A clock at midnight gives the fallback seeds.
    EXPECT_EQ(core::seed1, 170);
    EXPECT_EQ(core::seed3, 172);
    EXPECT_NE(core::engine.get(), nullptr);
    EXPECT_NE(core::audio.get(), nullptr);
    core::engine.Release();
    core::audio.Release();
  }
  core::startOptions = {};
}

TEST(FrameClock, SixtyHertzScheduleAddsUpToOneSecond) {
  testing_support::FakePlatform fake;
  core::refreshRate = 60;
  fake.system.now = 5000;
  core::StartFrameClock();
  ASSERT_EQ(core::frameTimes.size(), 61u);
  const int16_t first[] = {17, 33, 50, 67, 83, 100};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(core::frameTimes[i + 1], first[i]);
  EXPECT_EQ(core::frameTimes[59], 983);
  EXPECT_EQ(core::frameTimes[60], 1000);
  for (size_t i = 2; i <= 60; ++i) {
    int step = core::frameTimes[i] - core::frameTimes[i - 1];
    EXPECT_TRUE(step == 16 || step == 17) << i;
  }

  // A second of frames takes exactly a second and starts the next one,
  // waking a few times a frame rather than every millisecond.
  int sleepsBefore = fake.system.sleeps;
  for (int i = 0; i < 60; ++i) core::WaitNextFrame();
  EXPECT_EQ(fake.system.now, 6000u);
  EXPECT_LE(fake.system.sleeps - sleepsBefore, 3 * 60);
  EXPECT_EQ(core::clockFrame, 1);
  EXPECT_EQ(core::clockStart, 6000);
  // A late frame waits the one millisecond it always sleeps, and no more.
  fake.system.now += 500;
  int sleeps = fake.system.sleeps;
  core::WaitNextFrame();
  EXPECT_EQ(fake.system.sleeps, sleeps + 1);
}

// A whole run of the game on temporary data and dev folders: start-up,
// frames, a close request, the shutdown.
struct GameRun {
  testing_support::TempDir dir;
  testing_support::FakePlatform fake;
  static inline GameRun* current = nullptr;
  std::function<void(int)> onFrame;
  int frames = 0;
  GameRun() {
    current = this;
    core::startOptions = {};
    core::startOptions.refreshRate = 60;
    core::startOptions.dataFolder = dir.path() + "data/";
    core::startOptions.devFolder = dir.path() + "dev/";
    testing_support::WriteEmptyTableFiles(core::startOptions.dataFolder);
    login::sharedSave = {};
    core::frameHook = [] {
      GameRun& r = *current;
      ++r.frames;
      if (r.onFrame) r.onFrame(r.frames);
    };
  }
  ~GameRun() {
    core::frameHook = nullptr;
    current = nullptr;
  }
  int Run() { return mainForm::Run(); }
};

TEST(MainLoop, RunsUntilTheWindowClosesThenWindsDown) {
  GameRun run;
  int blinkFrames = 0;
  std::vector<int32_t> counters;
  run.onFrame = [&](int frame) {
    counters.push_back(core::frameCounter);
    if (frame <= 60 && core::blink) ++blinkFrames;
    if (frame == 300) run.fake.window.Push(platform::EventKind::Close);
  };
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.frames, 300);
  // The counter wraps to 0 once a second; the first half of each second blinks.
  EXPECT_EQ(counters[58], 59);
  EXPECT_EQ(counters[59], 0);
  EXPECT_EQ(blinkFrames, 30);
  // The window was centred at 804 x 615 on the 1024 x 768 desktop.
  EXPECT_TRUE(run.fake.window.created);
  EXPECT_TRUE(run.fake.window.destroyed);
  EXPECT_EQ(run.fake.window.rect.w, 804);
  EXPECT_EQ(run.fake.window.rect.h, 615);
  EXPECT_EQ(run.fake.window.rect.x, 110);
  EXPECT_EQ(run.fake.window.rect.y, 78);
  EXPECT_EQ(core::screen, Screen::Quitting);
  EXPECT_EQ(core::loopCode, 0);
  EXPECT_EQ(core::engine.get(), nullptr);
  EXPECT_EQ(core::audio.get(), nullptr);
  EXPECT_EQ(login::sharedSave.windowMode, 3);
  // The game was saved on the way out.
  EXPECT_TRUE(run.dir.Exists("data/ui/ui_char.dat"));
}

// Without either table file, or with a damaged one, the game cannot create
// or play a character: start-up stops with a message naming the file and
// how the data is built, and standard error has the same.
TEST(MainLoop, AMissingOrDamagedTableFileStopsStartUp) {
  struct Case {
    const char* what;
    const char* file;  // removed, or cut short
    bool cut;
    const char* says;
  };
  for (const Case& c : {Case{"no table file", "ui/ui_editor.dat", false, "ui\\ui_editor.dat is missing"},
                        Case{"no item file", "ui/ui_items.dat", false, "ui\\ui_items.dat is missing"},
                        Case{"damaged table file", "ui/ui_editor.dat", true,
                             "ui\\ui_editor.dat is damaged: unexpected end of file at byte"}}) {
    SCOPED_TRACE(c.what);
    GameRun run;
    const std::string path = run.dir.path() + "data/" + c.file;
    if (c.cut) {
      std::filesystem::resize_file(path, 30);
    } else {
      std::filesystem::remove(path);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(run.Run(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(run.fake.system.messages.size(), 1u);
    const std::string& m = run.fake.system.messages[0];
    EXPECT_EQ(m.rfind(c.says, 0), 0u) << m;
    EXPECT_NE(m.find("make run"), std::string::npos) << m;
    EXPECT_NE(err.find(m), std::string::npos) << err;
    EXPECT_EQ(run.frames, 0);
    EXPECT_TRUE(run.fake.window.destroyed);
    EXPECT_EQ(core::engine.get(), nullptr);
  }
}

// A save that fails on quitting is said in a message: the window is gone
// right after, and no notice could be seen.
TEST(MainLoop, ASaveThatFailsOnQuittingIsSaid) {
  GameRun run;
  run.onFrame = [&](int frame) {
    if (frame == 30) {
      codec::failWritesForTesting = true;
      run.fake.window.Push(platform::EventKind::Close);
    }
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(run.Run(), 0);
  testing::internal::GetCapturedStderr();
  codec::failWritesForTesting = false;
  // (The empty data folder has no title map: its messages come first.)
  ASSERT_FALSE(run.fake.system.messages.empty());
  EXPECT_EQ(
      run.fake.system.messages.back(),
      "The game could not be saved: No space left on device. The progress since the last save is lost.");
}

// Closes the window once more while the shutdown pumps its messages.
class ClosingTwice : public platform::FakeWindow {
 public:
  bool PollEvent(platform::Event& e) override {
    if (core::screen == Screen::Quitting && !again) {
      again = true;
      Push(platform::EventKind::Close);
    }
    return FakeWindow::PollEvent(e);
  }
  bool again = false;
};

TEST(MainLoop, AQuitRequestDuringTheShutdownChangesNothing) {
  GameRun run;
  ClosingTwice window;
  platform::Install({&window, nullptr, nullptr, &run.fake.system});
  run.onFrame = [&](int frame) {
    if (frame == 3) window.Push(platform::EventKind::Close);
  };
  EXPECT_EQ(run.Run(), 0);
  EXPECT_TRUE(window.again);
  EXPECT_EQ(core::screen, Screen::Quitting);
  EXPECT_EQ(core::loopCode, 0);
}

// A window that another window covers until it has been checked a few times.
struct WatchForeground : platform::FakeWindow {
  int checks = 0;
  int backAfter = 0;  // 0: it never comes back, and the player closes it
  bool IsForeground() override {
    if (foreground) return true;
    ++checks;
    if (backAfter > 0 && checks == backAfter) foreground = true;
    if (backAfter == 0 && checks == 20) Push(platform::EventKind::Close);
    // Never wait for ever, even when the close was lost.
    if (checks == 100) foreground = true;
    return foreground;
  }
};

TEST(MainLoop, LoopCodesSwitchTheRenderTypeAndWaitForTheForeground) {
  GameRun run;
  WatchForeground window;
  platform::Install({&window, nullptr, nullptr, &run.fake.system});
  run.onFrame = [&](int frame) {
    switch (frame) {
      case 1:
        break;
      case 2:
        core::loopCode = 198;
        break;
      case 3:
        EXPECT_EQ(login::sharedSave.renderType, 1);
        core::loopCode = 199;
        break;
      case 4:
        EXPECT_EQ(login::sharedSave.renderType, 0);
        // A failed present while another window is in front.
        core::loopCode = 99;
        window.foreground = false;
        window.backAfter = 5;
        break;
      case 5:
        EXPECT_EQ(window.checks, 5);
        core::loopCode = 99;
        window.foreground = false;
        window.checks = 0;
        window.backAfter = 0;
        run.fake.system.sleeps = 0;
        break;
      default:
        ADD_FAILURE() << "the loop went on while the window was in the background";
        core::SetScreen(Screen::Quit);
        break;
    }
  };
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.frames, 5);
  // Closing the window during the wait still quits, and the wait slept
  // between its checks.
  EXPECT_EQ(window.checks, 20);
  EXPECT_GE(run.fake.system.sleeps, 19);
  EXPECT_EQ(core::screen, Screen::Quitting);
}

}  // namespace
