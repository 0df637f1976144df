// The editors' file dialogs: the in-window prompt's keys and its modal run
// over window events, the replaceable answerer, the name checks and the
// program's folder.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/d2d_file_dialog.h"
#include "tests/support/fake_platform.h"

namespace {

using platform::EventKind;

// The name is the only part that varies between tests. Two filters are the fewest that let a test
// see both a step to the next filter and the wrap back to the first.
d2d::FileDialogRequest TwoFilters(const std::string& name) {
  return {
      true, "Save Text/Raw File", {{"Raw (*.raw)", "*.raw"}, {"Txt Files (*.txt)", "*.txt"}}, "/game/", name};
}

// Typed characters, Enter (13) and Backspace (8) reach the prompt as KeyPress events.
platform::Event Press(int32_t code) {
  return {EventKind::KeyPress, code, 0, 0, 0};
}
// Tab (9) and Escape (27) are sent as KeyDown instead, so a case has to pick the helper that
// matches its key.
platform::Event Down(int32_t code) {
  return {EventKind::KeyDown, code, 0, 0, 0};
}

TEST(FileDialogPrompt, KeysEditTheNameCycleTheFiltersAndAnswer) {
  struct Case {
    const char* what;
    std::string prefilled;
    std::vector<platform::Event> events;
    bool done, chosen;
    std::string name;
    int32_t filter;
  };
  // Filters count from 1, so three Tabs over two filters go 1, 2, 1, 2. A cancelled prompt still
  // keeps the edited name: "abc" plus 'd' stays "abcd" after Escape, and only chosen tells the two
  // endings apart.
  const Case cases[] = {
      {"Enter takes the pre-filled name", "story", {Press(13)}, true, true, "story", 1},
      {"typing appends, Backspace removes", "ab", {Press(8), Press('x'), Press('y')}, false, false, "axy", 1},
      {"Tab cycles the filters and wraps", "", {Down(9), Down(9), Down(9)}, false, false, "", 2},
      {"Escape cancels", "abc", {Press('d'), Down(27)}, true, false, "abcd", 1},
      {"the window's close cancels", "abc", {{EventKind::Close, 0, 0, 0, 0}}, true, false, "abc", 1},
      {"keys after the answer change nothing", "a", {Press(13), Press('b'), Down(9)}, true, true, "a", 1},
      {"control codes are not typed", "a", {Press(1), Press(127), Press(200)}, false, false, "a", 1},
  };
  for (const Case& c : cases) {
    d2d::FileDialogPrompt p(TwoFilters(c.prefilled));
    // Events are applied even once done is set, which is what lets a case check that an answered
    // prompt ignores further keys.
    for (const platform::Event& e : c.events) p.Apply(e);
    EXPECT_EQ(p.done, c.done) << c.what;
    EXPECT_EQ(p.chosen, c.chosen) << c.what;
    EXPECT_EQ(p.name, c.name) << c.what;
    EXPECT_EQ(p.filter, c.filter) << c.what;
  }
}

// The limit holds for the pre-filled name as well as for typing: 300 characters are cut on
// construction. The last character must still be 'n', since a prompt that overwrote the end with
// 'x' would have the same length.
TEST(FileDialogPrompt, NameStopsAtTheLongestFileName) {
  d2d::FileDialogPrompt p(TwoFilters(std::string(300, 'n')));
  EXPECT_EQ(p.name.size(), d2d::kMaxFileNameLength);
  p.Apply(Press('x'));
  EXPECT_EQ(p.name.size(), d2d::kMaxFileNameLength);
  EXPECT_EQ(p.name.back(), 'n');
}

TEST(FileDialogPrompt, ModalRunAnswersFromTheWindowsEvents) {
  testing_support::FakePlatform fake;
  core::loopCode = LoopCode::Run;
  // ShowFileDialog returns only with an answer, so the whole input is queued before the call.
  for (char ch : std::string("abc")) fake.window.Push(EventKind::KeyPress, ch);
  fake.window.Push(EventKind::KeyDown, 9);
  fake.window.Push(EventKind::KeyPress, 13);
  fake.window.Push(EventKind::KeyPress, 'z');  // after the answer: left for the game
  d2d::FileDialogAnswer a = d2d::ShowFileDialog(TwoFilters(""));
  EXPECT_TRUE(a.chosen);
  EXPECT_EQ(a.name, "abc");
  EXPECT_EQ(a.filter, 2);
  ASSERT_EQ(fake.window.events.size(), 1u);

  // Drops the leftover 'z', which the next prompt would otherwise read first.
  fake.window.events.clear();
  fake.window.Push(EventKind::Close);
  core::screen = 0;
  EXPECT_FALSE(d2d::ShowFileDialog(TwoFilters("x")).chosen);
  EXPECT_EQ(core::screen, Screen::Quit);

  // A lost device ends the prompt unanswered and leaves the rebuild to the main loop.
  core::loopCode = LoopCode::Run;
  fake.window.Push(EventKind::KeyPress, 'a');
  fake.window.Push(EventKind::DeviceReset);
  // This Enter comes after the reset and must not confirm the name.
  fake.window.Push(EventKind::KeyPress, 13);
  EXPECT_FALSE(d2d::ShowFileDialog(TwoFilters("x")).chosen);
  EXPECT_EQ(core::loopCode, LoopCode::PresentFailed);
  // The loop code is global, so it is put back for whatever runs next.
  core::loopCode = LoopCode::Run;
}

TEST(FileDialog, InstalledAnswererIsAskedUntilRemoved) {
  d2d::FileDialogRequest seen;
  // The lambda holds a reference to the local request, so it must be uninstalled before this test
  // returns.
  d2d::SetFileDialogAnswerer([&](const d2d::FileDialogRequest& r) {
    seen = r;
    return d2d::FileDialogAnswer{true, "picked", 2};
  });
  d2d::FileDialogAnswer a = d2d::ShowFileDialog(TwoFilters("pre"));
  EXPECT_EQ(seen.name, "pre");
  EXPECT_EQ(a.name, "picked");
  d2d::SetFileDialogAnswerer(nullptr);
  // Without a window the prompt cannot be answered: cancelled.
  platform::Install({});
  EXPECT_FALSE(d2d::ShowFileDialog(TwoFilters("pre")).chosen);
}

TEST(FileDialog, ChosenNamesAreTrimmedAndChecked) {
  struct Case {
    std::string typed, trimmed;
    bool usable;
  };
  // Trimming never rejects; the check runs on the trimmed text, and an empty problem string means
  // usable. Only the exact names "." and ".." are refused, not leading dots, and 255 characters
  // pass where 256 fail.
  const Case cases[] = {
      {"  story.raw  ", "story.raw", true},
      {std::string("abc") + '\0', "abc", true},
      {std::string("abc ") + '\0' + "  ", "abc", true},
      {"   ", "", false},
      {"a b.txt", "a b.txt", true},
      {"...raw", "...raw", true},
      {"sub/x.raw", "sub/x.raw", false},
      {"/etc/passwd", "/etc/passwd", false},
      {"..\\x.npc", "..\\x.npc", false},
      {"..", "..", false},
      {".", ".", false},
      {"a\tb", "a\tb", false},
      {"a\x7f", "a\x7f", false},
      {std::string(255, 'k'), std::string(255, 'k'), true},
      {std::string(256, 'k'), std::string(256, 'k'), false},
  };
  for (const Case& c : cases) {
    const std::string t = d2d::TrimChosenName(c.typed);
    EXPECT_EQ(t, c.trimmed) << c.typed;
    EXPECT_EQ(d2d::FileNameProblem(t).empty(), c.usable) << c.typed;
  }
}

TEST(FileDialog, ProgramFolderHoldsTheDataFolder) {
  core::dataFolder = "/opt/game/data/";
  EXPECT_EQ(d2d::ProgramFolder(), "/opt/game/");
  // A relative data folder with no parent in its path gives "./" rather than an empty string.
  core::dataFolder = "data/";
  EXPECT_EQ(d2d::ProgramFolder(), "./");
}

}  // namespace
