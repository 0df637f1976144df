// Module core, its engine-wide part: the state every layer reads (screen,
// loop code, input, window layout, frame clock, folders, step constants),
// the frame clock, the critical message box, and the few shell routines the
// game modules call, reached through the shell's routine table so that no
// lower layer links the shell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/resolution.h"
#include "platform/platform.h"

class EngineD2D;
class directshow;

namespace core {

// A service every layer calls without asking whether it exists: the one
// installed, or else its null form (a renderer without a device draws and
// loads nothing, a player without a device is silent). Start-up installs the
// game's own, which the service owns; a test may lend one of its own with
// `= &object` and take it back with `= nullptr`.
template <class T>
class Service {
 public:
  T* operator->() const { return current_ ? current_ : &Null(); }
  T& operator*() const { return *operator->(); }
  // The installed service, or nullptr while the null form stands in.
  T* get() const { return current_; }
  void Own(std::unique_ptr<T> service) {
    owned_ = std::move(service);
    current_ = owned_.get();
  }
  Service& operator=(T* lent) {
    if (lent != owned_.get()) owned_.reset();
    current_ = lent;
    return *this;
  }
  // Ends the installed service (deleting it when owned); the null form
  // stands in from now on.
  void Release() {
    current_ = nullptr;
    owned_.reset();
  }

 private:
  static T& Null();
  T* current_ = nullptr;
  std::unique_ptr<T> owned_;
};

template <>
EngineD2D& Service<EngineD2D>::Null();
template <>
directshow& Service<directshow>::Null();

}  // namespace core

// The named values of core::screen.
namespace Screen {
enum : int32_t {
  Quitting = -99,
  PassiveMap = -5,
  RestrictedMap = -4,
  JumpQuestMap = -3,
  PuzzleMap = -2,
  QuestMap = -1,
  Play = 0,
  CharacterWindow = 1,
  WorldMap = 2,
  QuestList = 3,
  Bestiary = 4,
  Options = 5,
  Shop = 6,
  Stash = 7,
  Death = 8,
  Dialogue = 9,
  RewardPopup = 10,
  DialogueHistory = 11,
  Rest = 12,
  Book = 13,
  Gachapon = 14,
  Frozen = 15,
  ItemBrowser = 16,
  Title = 18,
  TitleOptions = 19,
  NpcEditor = 20,
  FootholdEditor = 21,
  BookEditor = 22,
  ChibiManager = 23,
  CharacterPanel = 24,
  StoryLoading = 25,
  Quit = 97,
  ResetMenuBar = 98,
  ToTitle = 99,
};
}

// The values of core::loopCode: what the main loop does between frames.
namespace LoopCode {
enum : uint8_t {
  Run = 0,
  PresentFailedAgain = 98,  // the same as PresentFailed (nothing sets it)
  PresentFailed = 99,       // wait for the foreground, then restart the renderer
  SwitchToSoftware = 198,   // render type 1, then restart
  SwitchToHardware = 199,   // render type 0, then restart
  Quit = 200,
};
}

// Input codes used by name: the mouse buttons, the virtual-key numbers, and
// the codes the right Shift, Ctrl and Alt keys are given.
namespace Key {
enum : int16_t {
  LeftButton = 1,
  RightButton = 2,
  MiddleButton = 4,
  Backspace = 8,
  RightAlt = 11,
  Enter = 13,
  RightControl = 14,
  RightShift = 15,
  Shift = 16,
  Control = 17,
  Alt = 18,
  Pause = 19,
  Escape = 27,
  Space = 32,
  PageUp = 33,
  PageDown = 34,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Delete = 46,
  LeftWindows = 91,
  RightWindows = 92,
  NumLock = 144,
  ScrollLock = 145,
  Menu = 255,  // the developer key beside the Windows keys
};
}

// KeyMap action numbers.
namespace Action {
enum : int {
  MiddleButton = 0,
  LeftButton = 1,
  RightButton = 2,
  CharacterWindow = 3,
  WorldMap = 4,
  Options = 5,
  QuickSlot1 = 6,     // .. 10
  SkillHotkey1 = 11,  // .. 30
  ScrollLeft = 31,
  ScrollRight = 32,
  ScrollUp = 33,
  ScrollDown = 34,
  HideDialogue = 35,
  QuestList = 36,
  NoEffect = 37,
  TitleMap = 38,
  DialogueAction = 39,
  Bestiary = 40,
  Jump = 41,
  Rest = 42,
  ShopAction = 43,
  ScrollUp2 = 44,
  ScrollDown2 = 45,
  ScrollLeft2 = 46,
  ScrollRight2 = 47,
  ItemBrowser = 48,
};
}

namespace core {

// The game's frame: every screen is drawn into 800 x 600 pixels, presented
// scaled into the window's drawing area.
constexpr int32_t kFrameWidth = 800;
constexpr int32_t kFrameHeight = 600;

// Start-up values.
extern int32_t refreshRate;
extern Resolution desktopSize;
extern bool taskbarShown;
extern int32_t halfRefresh;
extern float stepBase;
extern float step0_001, step0_004, step0_01, step0_015, step0_02, step0_03, step0_04, step0_05, step0_08,
    step0_2, step0_25, step0_75, step1_5, step2, step2_5, step3, step5;
extern std::string dataFolder;  // ends in "/"
extern std::string devFolder;   // ends in "/"
extern bool developerMode;
extern Service<EngineD2D> engine;
extern Service<directshow> audio;
extern bool hardwareUnsupported;

// Main loop.
extern uint8_t loopCode;
extern int32_t frameCounter;
// Set on the frame where the frame counter wrapped to 0 (once a second).
extern bool secondTick;
extern bool blink;
// A revival asks the map entry to start the next revive entry (visibility 4).
extern bool reviveEventPending;
extern bool titleHover;
extern bool upHeld, downHeld, leftHeld, rightHeld;
extern int32_t cameraX, cameraY, cameraMaxX, cameraMaxY;
// The jump-quest avatar's jump and fall phase: above 0 while rising, 0 on
// the ground, below 0 while falling (never below -11).
extern int16_t jumpCounter;
extern std::vector<int16_t> frameTimes;  // 1..refreshRate at [1..]
extern int32_t clockStart;
extern int32_t clockFrame;

// The map in play, as its path ("map\\Login\\Login"); set by the map loader.
extern std::string mapPath;

// Screens and input.
extern int32_t screen;
extern int32_t mouseX, mouseY;
extern int32_t cursorState;
extern bool mouseHeld;
extern int16_t lastPressedCode;
extern int16_t lastKey;
extern int32_t textFieldId;
// The focus id of the editors' multi-line texts, and the codes core::lastKey
// holds for them: the typed characters 32..126, Backspace and Enter, and
// pseudo keys in place of the navigation keys.
inline constexpr int32_t kMultiLineTextField = 999;
namespace TextKey {
enum : int16_t {
  Delete = 7,
  Backspace = 8,
  Enter = 13,
  Home = 24,
  End = 25,
  PageUp = 26,
  PageDown = 27,
  Up = 28,
  Down = 29,
  Left = 30,
  Right = 31
};
}
extern bool skipNextRelease;
extern bool releasePasses;
extern bool shopAction;
extern int32_t previousScreen;
extern int32_t mapBaseScreen;

// Window layout and display modes.
struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
extern int32_t areaX, areaY, areaWidth, areaHeight;
extern float mouseScaleX, mouseScaleY;
extern int32_t clientWidth, clientHeight;
extern bool dragging;
extern int32_t dragOffsetX, dragOffsetY;
extern WindowRect windowRect;
extern std::string windowTitle;
extern uint8_t windowMode;
extern std::vector<Resolution> resolutions;  // at most 5; entry 1 at [0]
extern int32_t resolutionCount;

// Options the program is started with (the two programs and the test
// harness differ only in these).
struct StartOptions {
  bool developerMode = false;
  // 0 reads the display's refresh rate; any other value pins it.
  int32_t refreshRate = 0;
  // Empty: the folders beside the executable.
  std::string dataFolder;
  std::string devFolder;
};
extern StartOptions startOptions;

// Called once per frame, after the frame's drawing and before the message
// pump; only the playtest harness sets it.
extern void (*frameHook)();

// The frame clock that paces software drawing.
void StartFrameClock();
void StopFrameClock();
void WaitNextFrame();
// Shows a message box with the critical icon (headless: standard error).
void CriticalMessage(const std::string& text);
// The one routine for every warning the game writes about its data (a file
// missing, damaged or not written, a value out of range): "vorla.x: text" on
// standard error, through the system service (the playtest harness fails
// `expect no-messages` on any). The text has no prefix and no newline.
void Warn(const std::string& text);

// Every variable of the module back to its value at start (the shell's
// routine table stays connected).
void Reset();

// The shell's routines that the layers below it call. The shell fills the
// table when it connects (core::ConnectShell); until then a screen change
// only sets core::screen and a window refresh does nothing.
struct ShellRoutines {
  void (*setScreen)(int32_t n) = nullptr;
  void (*refreshWindow)() = nullptr;
};
extern ShellRoutines shellRoutines;
// Opens screen n with its opening and closing actions.
void SetScreen(int32_t n);
// Lays the window out again and repaints its title bar.
void RefreshWindow();

}  // namespace core
