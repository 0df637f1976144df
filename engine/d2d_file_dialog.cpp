// The editors' open and save dialogs: the answerer in use, the in-window
// prompt that stands in for the system's file dialogs, and the file-name
// checks.
#include "engine/d2d_file_dialog.h"

#include <utility>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"

namespace d2d {

namespace {

FileDialogAnswerer answerer;

constexpr int32_t kTab = 9;

// The prompt's box, centred in the frame.
constexpr int32_t kBoxLeft = 120, kBoxTop = 200, kBoxWidth = 560, kBoxHeight = 176;
// Brush 11 is the fade brush: its opacity is set anew wherever it is used.
constexpr int32_t kBrushDark = 11, kBrushFrame = 10, kBrushField = 8;
constexpr int32_t kFont = FontNumber::Outlined;

// A text as the bitmap fonts may draw it: bytes outside 32..126 (control
// codes of the text primitives) show as "?".
std::string Printable(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b > 126) c = '?';
  }
  return out;
}

// The end of a text that fits in `width` pixels of the font, so the typed
// end of a long name stays in view.
std::string TailThatFits(int32_t font, const std::string& text, int32_t width) {
  size_t from = 0;
  while (from < text.size() && MeasureText(font, text.substr(from)) > width) ++from;
  return text.substr(from);
}

}  // namespace

FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) {
  return answerer ? answerer(request) : RunFileDialogPrompt(request);
}

void SetFileDialogAnswerer(FileDialogAnswerer a) {
  answerer = std::move(a);
}

FileDialogPrompt::FileDialogPrompt(const FileDialogRequest& r) : request(r), name(r.name) {
  if (name.size() > kMaxFileNameLength) name.resize(kMaxFileNameLength);
}

void FileDialogPrompt::Apply(const platform::Event& e) {
  if (done) return;
  using platform::EventKind;
  if (e.kind == EventKind::KeyDown) {
    if (e.code == kTab && !request.filters.empty()) {
      filter = filter >= static_cast<int32_t>(request.filters.size()) ? 1 : filter + 1;
    } else if (e.code == Key::Escape) {
      done = true;
      chosen = false;
    }
  } else if (e.kind == EventKind::KeyPress) {
    if (e.code == Key::Enter) {
      done = true;
      chosen = true;
    } else if (e.code == Key::Backspace) {
      if (!name.empty()) name.pop_back();
    } else if (e.code >= 32 && e.code <= 126 && name.size() < kMaxFileNameLength) {
      name.push_back(static_cast<char>(e.code));
    }
  } else if (e.kind == EventKind::Close) {
    done = true;
    chosen = false;
  }
}

void DrawFileDialogPrompt(const FileDialogPrompt& p) {
  EngineD2D& e = *core::engine;
  const int32_t right = kBoxLeft + kBoxWidth, bottom = kBoxTop + kBoxHeight;
  // The frame behind is dimmed, the box drawn dark with a light edge.
  e.brushalpha(kBrushDark, 0.5f);
  e.FillRectangle(0, 0, core::kFrameWidth, core::kFrameHeight, kBrushDark, 0);
  e.brushalpha(kBrushDark, 1);
  e.FillRectangle(kBoxLeft, kBoxTop, right, bottom, kBrushDark, 0);
  e.Rectangle(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, kBrushFrame, 1);
  const int32_t x = kBoxLeft + 16, width = kBoxWidth - 32;
  DrawText(kFont, Printable(p.request.title), x, kBoxTop + 12);
  DrawText(kFont, "In: " + TailThatFits(kFont, Printable(p.request.folder), width - 30), x, kBoxTop + 40);
  std::string type = "Type: ";
  if (const size_t f = static_cast<size_t>(p.filter - 1); f < p.request.filters.size())
    type += Printable(p.request.filters[f].description);
  if (p.request.filters.size() > 1) type += "    (Tab: next type)";
  DrawText(kFont, type, x, kBoxTop + 64);
  DrawText(kFont, "File name:", x, kBoxTop + 90);
  e.FillRectangle(x, kBoxTop + 108, right - 16, kBoxTop + 130, kBrushField, 0);
  std::string shown = Printable(p.name) + (p.caretShown || p.done ? "|" : " ");
  DrawText(FontNumber::InputField, TailThatFits(FontNumber::InputField, shown, width - 12), x + 6,
           kBoxTop + 113);
  DrawText(kFont, p.request.save ? "Enter: save     Escape: cancel" : "Enter: open     Escape: cancel", x,
           kBoxTop + 148);
}

FileDialogAnswer RunFileDialogPrompt(const FileDialogRequest& request) {
  platform::Window* w = platform::Get().window;
  FileDialogPrompt prompt(request);
  if (!w) return {};
  for (uint32_t frame = 0;; ++frame) {
    platform::Event ev;
    while (!prompt.done && core::loopCode == LoopCode::Run && w->PollEvent(ev)) {
      prompt.Apply(ev);
      // A close still quits the game, and a lost device is rebuilt by the
      // main loop once the prompt has ended.
      if (ev.kind == platform::EventKind::Close) core::SetScreen(Screen::Quit);
      if (ev.kind == platform::EventKind::DeviceReset && core::loopCode == LoopCode::Run)
        core::loopCode = LoopCode::PresentFailed;
    }
    // A quit or a renderer that must be rebuilt ends the prompt unanswered.
    if (core::loopCode != LoopCode::Run && !prompt.done) {
      prompt.done = true;
      prompt.chosen = false;
    }
    prompt.caretShown = frame / 30 % 2 == 0;
    DrawFileDialogPrompt(prompt);
    core::engine->Rendering();
    if (prompt.done) break;
    // About 60 prompt frames a second, whatever the renderer's pacing.
    if (platform::System* s = platform::Get().system) s->Sleep(15);
  }
  if (!prompt.chosen) return {};
  return {true, prompt.name, prompt.filter};
}

std::string ProgramFolder() {
  std::string folder = core::dataFolder;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  const size_t slash = folder.rfind('/');
  return slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1);
}

std::string TrimChosenName(const std::string& name) {
  auto trim = [](std::string s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
  };
  std::string t = trim(name);
  if (!t.empty() && t.back() == '\0') t = trim(t.substr(0, t.size() - 1));
  return t;
}

std::string FileNameProblem(const std::string& name) {
  if (name.empty()) return "no file name";
  if (name.size() > kMaxFileNameLength)
    return "the file name is longer than " + std::to_string(kMaxFileNameLength) + " characters";
  if (name == "." || name == "..") return "\"" + name + "\" is not a file name";
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return "the file name may not name a folder (\"/\" or \"\\\")";
    if (b < 32 || b == 127) return "the file name holds a control character";
  }
  return {};
}

}  // namespace d2d
