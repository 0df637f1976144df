// Module core, its engine-wide part: the variables and their reset, the
// shell's routine table, and the critical message.
#include <cstdio>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"

namespace core {

// Defines the engine-wide variables with their start values and the fallbacks that let other
// layers call in before start-up has connected anything. An empty Service hands out a null object,
// a screen change without a shell only stores the number, and messages without a system service go
// to standard error.
int32_t refreshRate = 60;
Resolution desktopSize;
bool taskbarShown = true;
int32_t halfRefresh = 30;
// Fits the refresh rate of 60 above, as halfRefresh does: 140 / 60 is about 2.33 per frame.
float stepBase = 140.0f / 60.0f;
// While these are zero, anything advanced by them stands still.
float step0_001 = 0, step0_004 = 0, step0_01 = 0, step0_015 = 0, step0_02 = 0, step0_03 = 0, step0_04 = 0,
      step0_05 = 0, step0_08 = 0, step0_2 = 0, step0_25 = 0, step0_75 = 0, step1_5 = 0, step2 = 0,
      step2_5 = 0, step3 = 0, step5 = 0;
std::string dataFolder;
std::string devFolder;
bool developerMode = false;
Service<EngineD2D> engine;
Service<directshow> audio;
bool hardwareUnsupported = false;

uint8_t loopCode = 0;
int32_t frameCounter = 0;
bool secondTick = false;
bool blink = false;
bool reviveEventPending = false;
bool titleHover = false;
bool upHeld = false, downHeld = false, leftHeld = false, rightHeld = false;
int32_t cameraX = 0, cameraY = 0, cameraMaxX = 0, cameraMaxY = 0;
int16_t jumpCounter = 0;
// Needs refreshRate + 1 elements, 61 at a rate of 60, before entries 1 to 60 can be indexed.
std::vector<int16_t> frameTimes;
int32_t clockStart = 0;
int32_t clockFrame = 1;

std::string mapPath;

int32_t screen = 0;
int32_t mouseX = 0, mouseY = 0;
int32_t cursorState = 0;
bool mouseHeld = false;
int16_t lastPressedCode = 0;
int16_t lastKey = 0;
int32_t textFieldId = 0;
bool skipNextRelease = false;
bool releasePasses = false;
bool shopAction = false;
int32_t previousScreen = 0;
int32_t mapBaseScreen = 0;

int32_t areaX = 2, areaY = 13, areaWidth = kFrameWidth, areaHeight = kFrameHeight;
float mouseScaleX = 1, mouseScaleY = 1;
int32_t clientWidth = 0, clientHeight = 0;
bool dragging = false;
int32_t dragOffsetX = 0, dragOffsetY = 0;
WindowRect windowRect;
std::string windowTitle;
uint8_t windowMode = 0;
std::vector<Resolution> resolutions;
int32_t resolutionCount = 0;

StartOptions startOptions;
void (*frameHook)() = nullptr;

// The object is built on the first call, so it exists whenever it is asked for, even during static
// initialisation, and later calls return the same one.
template <>
EngineD2D& Service<EngineD2D>::Null() {
  // Never initialised: it has no device.
  static EngineD2D null;
  return null;
}

template <>
directshow& Service<directshow>::Null() {
  static directshow null{directshow::Silent{}};
  return null;
}

ShellRoutines shellRoutines;

// With a routine connected, core::screen is left for that routine to set. It must not call this
// function for the same change, which would recurse without end.
void SetScreen(int32_t n) {
  if (shellRoutines.setScreen) {
    shellRoutines.setScreen(n);
  } else {
    screen = n;
  }
}

void RefreshWindow() {
  if (shellRoutines.refreshWindow) shellRoutines.refreshWindow();
}

namespace {

// Where messages go without a system service.
void WriteOnStandardError(const std::string& text) {
  // The text is an argument, not the format, so a percent sign in a file name prints as it is.
  std::fprintf(stderr, "vorla.x: %s\n", text.c_str());
}

}  // namespace

// The service is looked up on every call, so one installed later takes over from the next message
// on.
void Warn(const std::string& text) {
  if (platform::System* s = platform::Get().system) {
    s->Warning(text);
  } else {
    WriteOnStandardError(text);
  }
}

void CriticalMessage(const std::string& text) {
  if (platform::System* s = platform::Get().system) {
    s->CriticalMessage(text);
  } else {
    WriteOnStandardError(text);
  }
}

}  // namespace core
