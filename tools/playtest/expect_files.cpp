// The file dialogs in playtests: each dialog the game opens is answered by
// the next queued "dialog" command, typed into the game's own prompt as a
// person would (the pre-filled name erased, the name typed, Tab to the
// filter, Enter; or Escape), and the files and entries those dialogs
// exchanged are checked.
#include <deque>
#include <filesystem>
#include <string>

#include "engine/d2d_file_dialog.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"

namespace playtest {

namespace {

// Shared by the command side and the dialog side: CheckFileExpectation queues answers and picture
// names here, and Answer takes them out when the game opens a dialog.
struct DialogScript {
  std::deque<Command> answers;
  std::string shotFile;  // the picture of the next prompt ("" none)
  DialogEvents push;
  DialogShot shot;
  DialogFailure fail;
};
DialogScript script;

// The NPC table is searched from 1 up to and including npcCount; the first match wins, and null
// means no match.
const Npc* NpcOfKey(const std::string& key) {
  for (int32_t n = 1; n <= npc::npcCount; ++n) {
    if (npc::npcs[n].key == key) return &npc::npcs[n];
  }
  return nullptr;
}

// An entry number above entryCount gives null rather than reaching Get. The failure text is
// written on null alone, so a caller can return it as it stands.
const Entry* EntryOfKey(const std::string& key, int32_t e, std::string& failure) {
  const Npc* rec = NpcOfKey(key);
  const Entry* entry = rec && rec->entryCount > 0 && e <= rec->entryCount ? rec->entries.Get(e) : nullptr;
  if (!entry) failure = "no entry " + std::to_string(e) + " of an NPC with the key " + key;
  return entry;
}

// The keys are queued before the prompt runs, because RunFileDialogPrompt returns with the
// finished answer and leaves no later moment to type.
d2d::FileDialogAnswer Answer(const d2d::FileDialogRequest& request) {
  using platform::EventKind;
  // With nothing queued the prompt is not run at all: the failure is reported and the game gets a
  // default answer.
  if (script.answers.empty()) {
    script.fail("the dialog \"" + request.title + "\" opened with no dialog answer queued");
    return {};
  }
  // Copied, since pop_front destroys the element that front refers to.
  const Command c = script.answers.front();
  script.answers.pop_front();
  if (c.b == 1) {
    script.push(EventKind::KeyDown, 27);
  } else {
    for (size_t i = 0; i < request.name.size(); ++i) script.push(EventKind::KeyPress, 8);
    for (char ch : c.text) script.push(EventKind::KeyPress, static_cast<unsigned char>(ch));
    // The filter number counts from 1: 3 sends two Tabs, and 1 sends none.
    for (int f = 1; f < c.a; ++f) script.push(EventKind::KeyDown, 9);
    script.push(EventKind::KeyPress, 13);
  }
  d2d::FileDialogAnswer answer = d2d::RunFileDialogPrompt(request);
  // Clearing the name makes one request serve one prompt.
  if (!script.shotFile.empty()) {
    script.shot(script.shotFile);
    script.shotFile.clear();
  }
  return answer;
}

}  // namespace

void InstallDialogAnswers(DialogEvents push, DialogShot shot, DialogFailure fail) {
  script.push = std::move(push);
  script.shot = std::move(shot);
  script.fail = std::move(fail);
  d2d::SetFileDialogAnswerer(&Answer);
}

bool CheckFileExpectation(const Command& c, std::string& failure) {
  switch (c.verb) {
    case Verb::Dialog:
      // A picture request takes no place in the answer queue; a second one before the next prompt
      // replaces the first.
      if (c.b == 2)
        script.shotFile = c.text;
      else
        script.answers.push_back(c);
      return true;
    case Verb::ExpectFile: {
      const std::filesystem::path file = d2d::ProgramFolder() + c.text;
      // With an error code a missing file becomes a failure text instead of an exception. A
      // negative expected size checks existence alone.
      std::error_code ec;
      const uintmax_t size = std::filesystem::file_size(file, ec);
      if (ec)
        failure = "no file " + c.text + " in the program's folder";
      else if (c.a >= 0 && size != static_cast<uintmax_t>(c.a))
        failure =
            "expected " + c.text + " of " + std::to_string(c.a) + " bytes, found " + std::to_string(size);
      return true;
    }
    case Verb::ExpectEntry: {
      const Entry* e = EntryOfKey(c.text, c.a, failure);
      // A null entry needs no text here, as EntryOfKey has already filled in the failure.
      if (e && (e->questId != c.b || e->title != c.name)) {
        failure = "expected entry " + std::to_string(c.a) + " of " + c.text + " to be quest " +
                  std::to_string(c.b) + " \"" + c.name + "\", found quest " + std::to_string(e->questId) +
                  " \"" + e->title + "\"";
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
