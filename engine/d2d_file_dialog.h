// Module d2d, its file dialogs: the open and save dialogs the editors ask a
// file name with, answered by a replaceable answerer (tests and the playtest
// harness script the answers; the game shows a small modal prompt in the
// window), and the checks every chosen name passes before a file is touched.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace d2d {

// One choice of the dialog's type list: what it says and the pattern it
// stands for ("Raw (*.raw)", "*.raw").
struct FileFilter {
  std::string description;
  std::string pattern;
};

// What an open or save dialog is asked with.
struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::vector<FileFilter> filters;
  std::string folder;  // the folder the name is chosen in, ending in "/"
  std::string name;    // the pre-filled file name (may come from data)
};

// The answer: the typed name as it stands and the chosen filter (1 for the
// first, as the type list counts them); chosen is false when cancelled.
struct FileDialogAnswer {
  bool chosen = false;
  std::string name;
  int32_t filter = 1;
};

// The longest file name the dialogs take and the system writes.
inline constexpr size_t kMaxFileNameLength = 255;

using FileDialogAnswerer = std::function<FileDialogAnswer(const FileDialogRequest&)>;

// Asks the installed answerer (the in-window prompt unless one is set).
FileDialogAnswer ShowFileDialog(const FileDialogRequest& request);
// Installs an answerer; an empty one brings back the in-window prompt.
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// The in-window prompt's state: the request, the name being typed, the
// chosen filter, and whether it has been answered.
struct FileDialogPrompt {
  explicit FileDialogPrompt(const FileDialogRequest& r);
  FileDialogRequest request;
  std::string name;
  int32_t filter = 1;
  bool done = false;
  bool chosen = false;
  bool caretShown = true;  // the caret blinks
  // Applies one window event: typed characters (32-126) and Backspace edit
  // the name, Tab cycles the filters, Enter answers, Escape cancels.
  void Apply(const platform::Event& e);
};
// Draws the prompt into the frame.
void DrawFileDialogPrompt(const FileDialogPrompt& prompt);
// The modal prompt: draws and presents frames and takes the window's events
// until it is answered, as a system dialog blocks the frame loop. A close
// of the window cancels it and asks the game to quit.
FileDialogAnswer RunFileDialogPrompt(const FileDialogRequest& request);

// The folder the game runs from: the one holding the data folder, ending in "/".
std::string ProgramFolder();
// The typed name without the blanks around it and one trailing terminator.
std::string TrimChosenName(const std::string& name);
// Why a name may not be used as a file of the program's folder ("" when it
// may): it must be a plain name, without "/" or "\", not "." or "..",
// without control characters, and at most kMaxFileNameLength bytes.
std::string FileNameProblem(const std::string& name);

}  // namespace d2d
