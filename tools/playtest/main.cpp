// The playtest harness: runs the real game (start-up, main loop, shutdown)
// headless on a temporary copy of a data folder, feeds it the input of a
// script from a per-frame hook and checks the script's expectations.
//
//   playtest [--data DIR] [--refresh HZ] [--developer] [--shots DIR] SCRIPT
//
// Commands after a "quit" start the program again on the same folder, so a
// script can check what the game kept from one run to the next.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/fake_system.h"
#include "platform/platform.h"
#include "platform/sdl_tools.h"
#include "shell/main_form.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"
#include "tools/playtest/script.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"

namespace fs = std::filesystem;

namespace {

// The real window with the script's input queued in front of its own events.
class ScriptedInput : public platform::Window {
 public:
  // The inner window is borrowed, not owned, and must outlive this object.
  explicit ScriptedInput(platform::Window* inner) : inner_(inner) {}

  // The event carries the button mask as it is at this moment, so a caller changes buttons before
  // it pushes the press or release.
  void Push(platform::EventKind kind, int32_t code, int32_t x = 0, int32_t y = 0) {
    queue_.push_back(platform::Event{kind, code, x, y, buttons});
  }
  int32_t buttons = 0;
  // Indexed by virtual key minus 16: shift, control, alt.
  bool rightDown[3] = {false, false, false};

  bool Create(const std::string& c, int32_t w, int32_t h) override { return inner_->Create(c, w, h); }
  void Show() override { inner_->Show(); }
  void Destroy() override { inner_->Destroy(); }
  // Scripted events come out first, in the order they were pushed; the real window is asked once
  // the queue is empty.
  bool PollEvent(platform::Event& e) override {
    if (!queue_.empty()) {
      e = queue_.front();
      queue_.pop_front();
      return true;
    }
    return inner_->PollEvent(e);
  }
  platform::Rect GetRect() override { return inner_->GetRect(); }
  void SetRect(const platform::Rect& r) override { inner_->SetRect(r); }
  void ClientSize(int32_t& w, int32_t& h) override { inner_->ClientSize(w, h); }
  void SetArea(const platform::Rect& r) override { inner_->SetArea(r); }
  platform::Rect GetArea() override { return inner_->GetArea(); }
  void BringToForeground() override { inner_->BringToForeground(); }
  bool IsForeground() override { return inner_->IsForeground(); }
  void CursorPosition(int32_t& x, int32_t& y) override { inner_->CursorPosition(x, y); }
  bool CursorOverFrame() override { return inner_->CursorOverFrame(); }
  // The scripted state can only add a held key. When it says no, the real window still decides.
  bool RightModifierDown(int32_t vk) override {
    if (vk >= 16 && vk <= 18 && rightDown[vk - 16]) return true;
    return inner_->RightModifierDown(vk);
  }
  void SetCaption(const std::string& c) override { inner_->SetCaption(c); }
  int32_t RefreshRate() override { return inner_->RefreshRate(); }
  void DesktopSize(int32_t& w, int32_t& h) override { inner_->DesktopSize(w, h); }
  bool GetDisplayMode(int32_t i, platform::DisplayMode& m) override { return inner_->GetDisplayMode(i, m); }
  bool SetExclusiveMode(int32_t w, int32_t h) override { return inner_->SetExclusiveMode(w, h); }
  void RestoreDesktopMode() override { inner_->RestoreDesktopMode(); }
  bool LoadTitlePicture(const std::vector<uint8_t>& png) override { return inner_->LoadTitlePicture(png); }
  void FillTitleStrip(int32_t w) override { inner_->FillTitleStrip(w); }
  void BlitTitle(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) override {
    inner_->BlitTitle(sx, sy, w, h, dx, dy);
  }
  void ShowTitleStrip(bool s) override { inner_->ShowTitleStrip(s); }

 private:
  platform::Window* inner_;
  std::deque<platform::Event> queue_;
};

// The state of the script between frames. Main resets the waiting, typing and quit fields before
// each start of the game; the command position, failures, frame count and mouse position carry
// over from one start to the next.
struct Run {
  std::vector<playtest::Command> commands;
  // Index of the first command not yet run. Execute moves it on before acting, so after a quit it
  // already points at the first command of the next start.
  size_t next = 0;
  int framesLeft = 0;
  bool quitSent = false;
  int failures = 0;
  int64_t frames = 0;
  int32_t mouseX = 0, mouseY = 0;  // area pixels
  std::string shotsDir;
  std::string typing;  // the text of a "type" command, one character a frame
  // Typing is still under way while this is less than the length of the text.
  size_t typed = 0;
  // Points, like system below, at a local of main, set before the frame hook is installed.
  ScriptedInput* input = nullptr;
  platform::FakeSystem* system = nullptr;
};
Run run;

// A failure is counted and the script goes on, so one run can report several.
void Fail(const playtest::Command& c, const std::string& what) {
  std::fprintf(stderr, "playtest: line %d: %s\n", c.line, what.c_str());
  ++run.failures;
}

// Makes two spellings of a path comparable: Town/Inn.map and town\inn.map both become
// town\inn.map. Letters outside A to Z stay as they are.
std::string PathKey(std::string p) {
  for (char& ch : p) {
    if (ch == '/') ch = '\\';
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return p;
}

// The virtual key of a typed character, when it has one of its own.
int32_t KeyOfChar(char ch) {
  // Upper and lower case share one key: 'a' and 'A' both give 65. The case itself travels in the
  // KeyPress event that TypeNext sends.
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ') return ch;
  return 0;
}

// Sends a key by its virtual code. Fields that read characters need the extra KeyPress for
// Backspace and Enter; other characters come through TypeNext.
void Key(int32_t code, bool down) {
  using platform::EventKind;
  // The right-hand modifiers have codes of their own in scripts.
  int32_t vk = code;
  // The three codes are two apart, so 163 gives 16 + (163 - 161) / 2 = 17, the common control key,
  // and sets rightDown[1]. The game sees the common code in the event and learns the side from
  // RightModifierDown.
  if (code == 161 || code == 163 || code == 165) {
    vk = 16 + (code - 161) / 2;
    run.input->rightDown[vk - 16] = down;
  }
  run.input->Push(down ? EventKind::KeyDown : EventKind::KeyUp, vk);
  // Backspace and Enter also reach the text fields, as the window's keys do.
  if (down && (vk == 8 || vk == 13)) run.input->Push(EventKind::KeyPress, vk);
}

// Saves the last presented frame. Without one the picture is skipped with a message and no failure
// is counted, while a picture that cannot be written does count.
void Shot(const playtest::Command& c) {
  platform::Graphics* g = platform::Get().graphics;
  std::vector<uint32_t> pixels;
  int32_t w = 0, h = 0;
  if (!g || !g->ReadWindowPixels(pixels, w, h)) {
    std::fprintf(stderr, "playtest: line %d: no presented frame to save; %s skipped\n", c.line,
                 c.text.c_str());
    return;
  }
  // Does nothing when the folder is already there.
  fs::create_directories(run.shotsDir);
  std::string path = (fs::path(run.shotsDir) / c.text).string();
  if (!platform::SavePng(path, pixels, w, h)) Fail(c, "could not write " + path);
}

// Queues the next character of the text being typed.
void TypeNext() {
  using platform::EventKind;
  // The caller makes sure a character is left; the position moves on here, so OnFrame can tell
  // when the text is finished.
  char ch = run.typing[run.typed++];
  int32_t vk = KeyOfChar(ch);
  // A character without a key of its own, such as '!', sends the KeyPress alone, without the down
  // and up around it.
  if (vk) run.input->Push(EventKind::KeyDown, vk);
  run.input->Push(EventKind::KeyPress, static_cast<unsigned char>(ch));
  if (vk) run.input->Push(EventKind::KeyUp, vk);
}

// Cuts a file of the data folder's copy to its first bytes, as a crash or a
// failing disk might leave it.
void CutFile(const playtest::Command& c) {
  const fs::path file = fs::path(core::startOptions.dataFolder) / c.text;
  std::error_code ec;
  // On an error file_size returns the largest uintmax_t, which passes the size comparison, so ec
  // has to be tested as well, and after the call that sets it. The size test also keeps
  // resize_file from lengthening a shorter file.
  if (fs::file_size(file, ec) < static_cast<uintmax_t>(c.a) || ec) {
    Fail(c, "no file " + c.text + " of at least " + std::to_string(c.a) + " bytes");
    return;
  }
  fs::resize_file(file, static_cast<uintmax_t>(c.a), ec);
  if (ec) Fail(c, "cannot cut " + c.text + ": " + ec.message());
}

// Runs commands until one asks for frames to pass.
void Execute() {
  using platform::EventKind;
  // Commands run back to back within one frame until a wait, a text to type or a quit returns.
  // Input pushed here is not handled by the game until it polls its events, so an expectation on
  // its effect needs a frames command in between.
  while (run.next < run.commands.size()) {
    const playtest::Command& c = run.commands[run.next++];
    switch (c.verb) {
      case playtest::Verb::Frames:
        // A wait of 0 is no wait: the loop goes straight on to the next command.
        if (c.a > 0) {
          run.framesLeft = c.a;
          return;
        }
        break;
      case playtest::Verb::KeyDown:
        Key(c.a, true);
        break;
      case playtest::Verb::KeyUp:
        Key(c.a, false);
        break;
      case playtest::Verb::Type:
        // The game takes one typed character a frame, as from a person at
        // the keyboard, so the text goes in one character a frame.
        if (!c.text.empty()) {
          run.typing = c.text;
          run.typed = 0;
          // The first character goes in now, and OnFrame sends the rest. For "abc" the b and c
          // follow on the next two frames, and the next command runs on the third.
          TypeNext();
          return;
        }
        break;
      case playtest::Verb::Move:
        // Script positions are in the game's coordinates and are divided by the scale to give area
        // pixels: 100 at a scale of 2 becomes 50, with fractions cut off. The result is kept
        // because later presses, releases and dialog keys use the same point.
        run.mouseX = static_cast<int32_t>(c.a / core::mouseScaleX);
        run.mouseY = static_cast<int32_t>(c.b / core::mouseScaleY);
        run.input->Push(EventKind::AreaMouseMove, 0, run.mouseX, run.mouseY);
        break;
      case playtest::Verb::Press:
        // The mask changes before the push, so the press event already shows its own button as
        // held.
        run.input->buttons |= c.a;
        run.input->Push(EventKind::AreaMouseDown, c.a, run.mouseX, run.mouseY);
        break;
      case playtest::Verb::Release:
        // Cleared before the push, so the release event shows the button as up while other held
        // buttons stay set.
        run.input->buttons &= ~c.a;
        run.input->Push(EventKind::AreaMouseUp, c.a, run.mouseX, run.mouseY);
        break;
      case playtest::Verb::Shot:
        Shot(c);
        break;
      case playtest::Verb::ExpectScreen:
        if (core::screen != c.a) {
          Fail(c, "expected screen " + std::to_string(c.a) + ", found " + std::to_string(core::screen));
        }
        break;
      case playtest::Verb::ExpectMap:
        // Both sides go through PathKey, so a script may write the map with either slash and in
        // either case.
        if (PathKey(core::mapPath) != PathKey(c.text)) {
          Fail(c, "expected map " + c.text + ", found \"" + core::mapPath + "\"");
        }
        break;
      case playtest::Verb::ExpectMessage: {
        bool found = false;
        for (const std::string& m : run.system->messages)
          found = found || m.find(c.text) != std::string::npos;
        if (!found) Fail(c, "expected the message \"" + c.text + "\"");
        break;
      }
      case playtest::Verb::ExpectNoMessages:
        // Each message and each warning counts as a failure of its own.
        for (const std::string& m : run.system->messages) Fail(c, "unexpected message \"" + m + "\"");
        for (const std::string& w : run.system->warnings) Fail(c, "unexpected warning \"" + w + "\"");
        break;
      case playtest::Verb::ExpectSlot: {
        const Character& ch = login::characters[static_cast<size_t>(c.a)];
        // Level 0 marks an empty slot, so a matching name in such a slot does not satisfy the
        // check.
        if (ch.level == 0 || ch.name != c.text) {
          Fail(c, "expected " + c.text + " in slot " + std::to_string(c.a) + ", found " +
                      (ch.level == 0 ? std::string("an empty slot") : "\"" + ch.name + "\""));
        }
        break;
      }
      case playtest::Verb::ExpectTalk: {
        const Npc* n = npc::NpcAt(npc::talkNpc);
        // With no talk open the key reads as "nobody", which lets a script expect exactly that.
        std::string found = n ? n->key : std::string("nobody");
        if (found != c.text) Fail(c, "expected a talk with " + c.text + ", found " + found);
        break;
      }
      case playtest::Verb::ExpectPage: {
        const QuestState* q = npc::TalkQuest();
        // The history screen has a page of its own. Elsewhere the page is the progress of the
        // quest being talked about, or 0 without one.
        int32_t page = core::screen == Screen::DialogueHistory ? npc::historyPage : q ? q->progress : 0;
        if (page != c.a) Fail(c, "expected page " + std::to_string(c.a) + ", found " + std::to_string(page));
        break;
      }
      case playtest::Verb::ExpectCharacter: {
        const Character& ch = login::Current();
        long long value = 0;
        if (c.text == "level") value = ch.level;
        if (c.text == "exp") value = ch.exp.Whole().ToInt64();
        if (c.text == "money") value = ch.money.Whole().ToInt64();
        if (c.text == "hp") value = inventory::hp;
        // The expected number is c.a and the kind of comparison c.b, so the same command can test
        // equality or a bound.
        if (!playtest::Compares(value, static_cast<playtest::Compare>(c.b), c.a)) {
          Fail(c, "expected the character's " + c.text + " to compare with " + std::to_string(c.a) +
                      ", found " + std::to_string(value));
        }
        break;
      }
      case playtest::Verb::ExpectItem: {
        // Items of the equipment tab count one each; stacks count their units.
        const Character& ch = login::Current();
        // Adds up the matching slots of three tabs: stacks of 30 and 20 satisfy an expected 50.
        long long held = 0;
        for (int tab = 0; tab < 3; ++tab) {
          for (const Item& it : ch.inventory[static_cast<size_t>(tab)]) {
            if (it.id == c.a) held += tab == 0 ? 1 : it.count;
          }
        }
        if (held != c.b) {
          Fail(c, "expected " + std::to_string(c.b) + " of item " + std::to_string(c.a) + ", found " +
                      std::to_string(held));
        }
        break;
      }
      case playtest::Verb::ExpectNotice: {
        bool found = login::saveNotice.find(c.text) != std::string::npos;
        // A notice whose timer has run out is ignored even while its text is still in the list.
        for (const map::Notice& n : map::MapEvent.notices)
          found = found || (n.timer > 0 && n.text.find(c.text) != std::string::npos);
        if (!found) Fail(c, "expected a notice with \"" + c.text + "\"");
        break;
      }
      case playtest::Verb::SavesFail:
      case playtest::Verb::SavesWork:
        // The switch lasts beyond this command; the harness does not reset it between starts, so a
        // script turns saving back on itself.
        codec::failWritesForTesting = c.verb == playtest::Verb::SavesFail;
        break;
      case playtest::Verb::Cut:
        CutFile(c);
        break;
      case playtest::Verb::Give: {
        // Item creation builds the item in the hand's buffer; the hand is
        // given back as it was, so a window open now sees no dragged item.
        const Item hand = inventory::heldItem;
        itemManager::CreateItem(static_cast<int16_t>(c.c), 0, 1, c.d, 0);
        inventory::heldItem = hand;
        break;
      }
      case playtest::Verb::ExpectEquip: {
        const Item& it = login::Current().Equip(c.a);
        if (it.id != c.c) {
          Fail(c, "expected item " + std::to_string(c.c) + " in equipment slot " + std::to_string(c.a) +
                      ", found " + std::to_string(it.id));
        }
        break;
      }
      case playtest::Verb::ExpectTab: {
        const Item& it = login::Current().Inv(c.a, c.b);
        // A negative c.d leaves the count unchecked, and the message then omits the expected count
        // too.
        if (it.id != c.c || (c.d >= 0 && it.count != c.d)) {
          Fail(c, "expected item " + std::to_string(c.c) + (c.d >= 0 ? " x " + std::to_string(c.d) : "") +
                      " in tab " + std::to_string(c.a) + " slot " + std::to_string(c.b) + ", found " +
                      std::to_string(it.id) + " x " + std::to_string(it.count));
        }
        break;
      }
      case playtest::Verb::Book:
        playtest::OpenBook(c.a);
        break;
      case playtest::Verb::ExpectBrowser:
      case playtest::Verb::ExpectDetail:
      case playtest::Verb::ExpectSources: {
        // The groups below follow the same pattern: the return value tells whether the verb
        // belonged to the group, the text whether the expectation held. A fresh string for each
        // command keeps an earlier failure from being reported again.
        std::string failure;
        if (playtest::CheckCatalogExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::Developer:
      case playtest::Verb::ExpectNpc:
      case playtest::Verb::ExpectReward:
      case playtest::Verb::ExpectBubble:
      case playtest::Verb::ExpectDocument:
      case playtest::Verb::ExpectDocumentPage: {
        // Developer, met here while the game runs, sets the start option and reports nothing.
        std::string failure;
        if (playtest::CheckNpcEditorExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectWorld:
      case playtest::Verb::ExpectSetting:
      case playtest::Verb::ExpectKey:
      case playtest::Verb::ExpectCard:
      case playtest::Verb::ExpectBestiary: {
        std::string failure;
        if (playtest::CheckJournalExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectStash:
      case playtest::Verb::ExpectStashMoney: {
        std::string failure;
        if (playtest::CheckTradeExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectQuest:
      case playtest::Verb::ExpectSwitch:
      case playtest::Verb::ExpectJob:
      case playtest::Verb::ExpectTracker: {
        std::string failure;
        if (playtest::CheckQuestExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::Kill:
        playtest::CountKills(c.a, c.b);
        break;
      case playtest::Verb::ExpectFootholds: {
        std::string failure;
        if (playtest::CheckFootholdExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectAvatar: {
        std::string failure;
        if (playtest::CheckMovesExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectHair:
      case playtest::Verb::ExpectFace: {
        std::string failure;
        if (playtest::CheckChibiExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectBook: {
        std::string failure;
        if (playtest::CheckBookExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::Dialog:
      case playtest::Verb::ExpectFile:
      case playtest::Verb::ExpectEntry: {
        std::string failure;
        if (playtest::CheckFileExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::ExpectPageCommand: {
        std::string failure;
        if (playtest::CheckPageCommandExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::GiveExp:
        map::GiveExp(c.a);
        break;
      case playtest::Verb::Damage:
        map::DamageCharacter(c.a, 0);
        break;
      case playtest::Verb::Equip:
        itemManager::CreateItem(static_cast<int16_t>(c.b), c.a, 0, c.n, 0);
        break;
      case playtest::Verb::Learn:
        inventory::LearnSkillById(static_cast<int16_t>(c.a));
        break;
      case playtest::Verb::ExpectEffect:
      case playtest::Verb::ExpectNoEffect: {
        // FindActiveEffect gives 0 when the effect is not running. One comparison serves both
        // verbs: a running effect under ExpectNoEffect is true against false, hence a failure
        // saying "not to run".
        const bool running = skills::FindActiveEffect(c.a) != 0;
        if (running != (c.verb == playtest::Verb::ExpectEffect)) {
          Fail(c, "expected effect " + std::to_string(c.a) + (running ? " not to run" : " to run"));
        }
        break;
      }
      case playtest::Verb::ExpectQuick: {
        const Item& it = login::Current().Equip(c.a);
        // An empty slot counts as 0 whatever its count field holds.
        const int32_t held = it.id == 0 ? 0 : it.count;
        if (held != c.b) {
          Fail(c, "expected " + std::to_string(c.b) + " in quick slot " + std::to_string(c.a) + ", found " +
                      std::to_string(held));
        }
        break;
      }
      case playtest::Verb::ExpectSkill: {
        // Script slots count from 1 and the array from 0, so slot 1 reads skills[0].
        const SkillSlot& s = login::Current().skills[static_cast<size_t>(c.a - 1)];
        if (s.skillId != c.b || s.level != c.n) {
          Fail(c, "expected skill " + std::to_string(c.b) + " at level " + std::to_string(c.n) + " in slot " +
                      std::to_string(c.a) + ", found skill " + std::to_string(s.skillId) + " at level " +
                      std::to_string(s.level));
        }
        break;
      }
      case playtest::Verb::Reward:
      case playtest::Verb::RewardShow:
      case playtest::Verb::ExpectPopup:
      case playtest::Verb::ExpectPopupLine: {
        std::string failure;
        if (playtest::CheckPanelExpectation(c, failure) && !failure.empty()) Fail(c, failure);
        break;
      }
      case playtest::Verb::Quit:
        // The close request is only queued here. Returning at once leaves the following commands
        // for the next start of the game.
        run.input->Push(EventKind::Close, 0);
        run.quitSent = true;
        return;
    }
  }
  // The script is done: close the window as a player would.
  if (!run.quitSent) {
    run.input->Push(EventKind::Close, 0);
    run.quitSent = true;
  }
}

// Called through the frame hook. The order of the tests matters: a sent quit stops the script,
// then a wait runs down, then pending text is typed, and only after that do new commands run.
void OnFrame() {
  ++run.frames;
  // The game may still run frames while it closes; without this they would use up commands meant
  // for the next start.
  if (run.quitSent) return;
  // The frame that brings the counter to 0 goes on to the script. With "frames 3" the next two
  // frames return here and the third runs the next command.
  if (run.framesLeft > 0 && --run.framesLeft > 0) return;
  if (run.typed < run.typing.size()) {
    TypeNext();
    return;
  }
  Execute();
}

// Exit code 2 means the harness could not begin, 1 that the game did not start or something
// failed, and 0 that the script passed.
int Usage() {
  std::fprintf(stderr, "usage: playtest [--data DIR] [--refresh HZ] [--developer] [--shots DIR] SCRIPT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, shotsDir = ".", scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Captures i by reference, so taking an option's value also steps the loop past it. Null means
    // the option was the last argument.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--data") {
      const char* v = value();
      if (!v) return Usage();
      dataDir = v;
    } else if (a == "--refresh") {
      const char* v = value();
      if (!v) return Usage();
      core::startOptions.refreshRate = std::atoi(v);
    } else if (a == "--developer") {
      core::startOptions.developerMode = true;
    } else if (a == "--shots") {
      const char* v = value();
      if (!v) return Usage();
      // The first argument without a leading dash is the script; a second one, or an unknown
      // option, ends in the usage text.
      shotsDir = v;
    } else if (!a.empty() && a[0] != '-' && scriptPath.empty()) {
      scriptPath = a;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) return Usage();

  std::ifstream scriptFile(scriptPath);
  if (!scriptFile) {
    std::fprintf(stderr, "playtest: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  // The empty braces make a default iterator, which marks the end of the stream, so the whole file
  // is read.
  std::string source((std::istreambuf_iterator<char>(scriptFile)), {});
  std::string error;
  // Parsed completely before the game starts, so a mistake near the end of the script is found
  // before a temporary folder is made.
  if (!playtest::ParseScript(source, run.commands, error)) {
    std::fprintf(stderr, "playtest: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }
  run.shotsDir = shotsDir;

  // Headless: SDL's dummy drivers and its software renderer.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The last argument 0 keeps a driver already set in the environment; the renderer below is
  // forced with 1. These must be set before SDL starts up and reads them.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 1);

  platform::Services sdl = platform::SdlServices();
  if (dataDir.empty()) dataDir = sdl.system->ExecutableFolder() + "data";

  // The game runs on a copy, so nothing shipped is changed.
  std::string tmpl = (fs::temp_directory_path() / "vorla-playtest-XXXXXX").string();
  // The call writes the folder's final name over the X characters, which is why it gets the
  // string's own writable buffer, and creates the folder.
  if (!mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "playtest: cannot make a temporary folder\n");
    return 2;
  }
  fs::path work = tmpl;
  std::error_code ec;
  fs::create_directories(work / "data");
  fs::create_directories(work / "dev");
  if (fs::is_directory(dataDir)) {
    fs::copy(dataDir, work / "data", fs::copy_options::recursive, ec);
    fs::path dev = fs::path(dataDir).lexically_normal().parent_path() / "dev";
    if (fs::is_directory(dev)) fs::copy(dev, work / "dev", fs::copy_options::recursive, ec);
  } else {
    // A missing data folder is not an error: the game starts on the empty folder made above.
    std::fprintf(stderr, "playtest: no data folder at %s; the game starts with none\n", dataDir.c_str());
  }
  if (ec) std::fprintf(stderr, "playtest: copying the data folder: %s\n", ec.message().c_str());
  // The closing slash lets a file name be appended directly to the folder.
  core::startOptions.dataFolder = (work / "data").string() + "/";
  core::startOptions.devFolder = (work / "dev").string() + "/";

  // The clock moves only when the game sleeps, so the run is quick and the
  // same every time.
  ScriptedInput input(sdl.window);
  platform::FakeSystem system(sdl.system);
  system.secondsSinceMidnight = sdl.system->SecondsSinceMidnight();
  system.echoMessages = true;
  // A copy of the real services with the window and the system replaced; the rest, graphics among
  // them, stays SDL's.
  platform::Services services = sdl;
  services.window = &input;
  services.system = &system;
  platform::Install(services);
  // Set before the hook and the dialog callbacks are installed, since those use both pointers
  // without a null test.
  run.input = &input;
  run.system = &system;

  core::frameHook = &OnFrame;
  // The game's file dialogs are answered by the script's "dialog" commands.
  playtest::InstallDialogAnswers(
      [](platform::EventKind kind, int32_t code) { run.input->Push(kind, code, run.mouseX, run.mouseY); },
      [](const std::string& file) {
        // Shot takes a command, so the file name is wrapped in one.
        playtest::Command c;
        c.text = file;
        Shot(c);
      },
      [](const std::string& what) {
        // A dialog opens while the game runs rather than at a script command, so there is no line
        // to name, but it counts as a failure all the same.
        std::fprintf(stderr, "playtest: %s\n", what.c_str());
        ++run.failures;
      });
  int status = 0;
  int runs = 0;
  do {
    // Left set from the last quit, this would make OnFrame return at once in the new start and the
    // script would not advance.
    run.quitSent = false;
    run.framesLeft = 0;
    // Drops text that was cut short when the previous start ended.
    run.typing.clear();
    run.typed = 0;
    ++runs;
    // Files are cut between runs, before the program starts again, and the
    // developer mode of the start is chosen there too.
    for (; run.next < run.commands.size(); ++run.next) {
      // Handles just the commands at the front of this start; the first of another kind stays in
      // place for OnFrame.
      const playtest::Command& c = run.commands[run.next];
      std::string unused;
      if (c.verb == playtest::Verb::Cut)
        CutFile(c);
      else if (c.verb == playtest::Verb::Developer)
        playtest::CheckNpcEditorExpectation(c, unused);
      else
        break;
    }
    // Returns when the game has ended. Another start follows if the last command run was a quit
    // and commands remain: with frames, quit, shot, next is 2 after the quit, commands[1] is the
    // quit, and the shot runs in a second start. A quit at the very end starts nothing more.
    status = mainForm::Run();
  } while (status == 0 && run.next < run.commands.size() && run.next > 0 &&
           run.commands[run.next - 1].verb == playtest::Verb::Quit);
  core::frameHook = nullptr;
  // The error code keeps a failed clean-up from throwing and hiding the result of the script.
  fs::remove_all(work, ec);

  if (status != 0) {
    std::fprintf(stderr, "playtest: the game did not start (run %d)\n", runs);
    return 1;
  }
  // Commands are left when the game ended without the script's quit. That counts as a failure, so
  // expectations that did not get their turn cannot pass unnoticed.
  if (run.next < run.commands.size()) {
    std::fprintf(stderr, "playtest: the game ended before line %d\n", run.commands[run.next].line);
    ++run.failures;
  }
  std::printf("playtest: %s: %d run(s), %lld frames, %d failed expectation(s)\n", scriptPath.c_str(), runs,
              static_cast<long long>(run.frames), run.failures);
  return run.failures == 0 ? 0 : 1;
}
