// The layer that stands in for the operating system's services: the window
// with its input, the graphics device, the audio device and the system
// services. The game talks only to these interfaces; platform/ holds an SDL2
// implementation of each and fakes that tests drive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// ---------------------------------------------------------------- input

// Events as the game's handlers expect them. Key codes are Windows virtual-key
// numbers (letters 65-90, digits 48-57, F1-F12 112-123, arrows 37-40,
// Shift/Ctrl/Alt 16/17/18, Pause 19, NumLock 144, ScrollLock 145, the GUI keys
// 91/92, OEM punctuation 186-192 and 219-222); mouse buttons are 1 left,
// 2 right, 4 middle; KeyPress carries a character code (32-126, 8, 13).
enum class EventKind {
  KeyDown,
  KeyUp,
  KeyPress,
  AreaMouseDown,  // in the drawing area; x, y in area pixels
  AreaMouseUp,
  AreaMouseMove,
  AreaDblClick,    // replaces the second press of a double click
  FrameMouseDown,  // on the window outside the area (title bar, frame)
  FrameMouseUp,
  FrameMouseMove,
  FrameDblClick,
  Close,        // the window was asked to close
  DeviceReset,  // the graphics device lost its textures
  FocusGained,
  Resized,
};

struct Event {
  EventKind kind = EventKind::KeyDown;
  int32_t code = 0;  // key code, character code or mouse button
  int32_t x = 0, y = 0;
  int32_t buttons = 0;  // mouse buttons held (bit 0 left, 1 right, 2 middle)
};

struct DisplayMode {
  int32_t width = 0, height = 0;
  int32_t bitsPerPixel = 32;
  int32_t refreshRate = 60;  // 0 reported by the display counts as 60
};

struct Rect {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Creates the borderless window (hidden until Show) of the given size.
  virtual bool Create(const std::string& caption, int32_t width, int32_t height) = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  // The next waiting event; false when none is left.
  virtual bool PollEvent(Event& e) = 0;

  // Placement, in desktop pixels.
  virtual Rect GetRect() = 0;
  virtual void SetRect(const Rect& r) = 0;
  virtual void ClientSize(int32_t& w, int32_t& h) = 0;
  // The drawing area inside the window (where the frame is presented and
  // where AreaMouse events come from).
  virtual void SetArea(const Rect& r) = 0;
  virtual Rect GetArea() = 0;
  virtual void BringToForeground() = 0;
  virtual bool IsForeground() = 0;
  // Cursor position in desktop pixels; whether it lies over the window but
  // outside the area.
  virtual void CursorPosition(int32_t& x, int32_t& y) = 0;
  virtual bool CursorOverFrame() = 0;
  // Is the right-hand key of the pair 16 (Shift), 17 (Ctrl) or 18 (Alt) down?
  virtual bool RightModifierDown(int32_t vk) = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  // Display.
  virtual int32_t RefreshRate() = 0;
  virtual void DesktopSize(int32_t& w, int32_t& h) = 0;
  // Display mode i (0, 1, 2, ...); false past the last.
  virtual bool GetDisplayMode(int32_t i, DisplayMode& m) = 0;
  // Switches to exclusive full screen at that size; false when it failed.
  virtual bool SetExclusiveMode(int32_t width, int32_t height) = 0;
  // Back to the desktop's own display mode.
  virtual void RestoreDesktopMode() = 0;

  // The title strip, the 13 pixel rows at the top of the window in windowed
  // mode. The window keeps its pixels; the graphics device shows them above
  // the area when presenting.
  // Loads the title-bar picture (PNG bytes); false when it does not decode.
  virtual bool LoadTitlePicture(const std::vector<uint8_t>& png) = 0;
  // Fills the strip with pixel (0, 0) of the title-bar picture.
  virtual void FillTitleStrip(int32_t width) = 0;
  // Copies (sx, sy, w, h) of the title-bar picture to (dx, dy) of the strip.
  virtual void BlitTitle(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) = 0;
  // Shows or hides the strip (shown in windowed mode only).
  virtual void ShowTitleStrip(bool shown) = 0;
};

// ---------------------------------------------------------------- graphics

using TextureId = int32_t;  // 0: none

enum class ScaleMode { Nearest = 0, Linear = 1 };

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

struct FRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;
  // Creates the device for the window: hardware (with vsync) unless software
  // is asked for. False when no device could be made.
  virtual bool CreateDevice(Window& window, bool software) = 0;
  virtual void DestroyDevice() = 0;
  virtual bool IsSoftware() = 0;
  virtual int32_t MaxTextureSize() = 0;

  // Textures. A render target of the given size (cleared to transparent).
  virtual TextureId CreateTarget(int32_t w, int32_t h) = 0;
  // Decodes a picture (PNG bytes) into a texture, converted to 32 bits and
  // flipped horizontally when asked; 0 when it does not decode.
  virtual TextureId CreateTextureFromImage(const std::vector<uint8_t>& bytes, bool flipHorizontal, int32_t& w,
                                           int32_t& h) = 0;
  virtual void DestroyTexture(TextureId t) = 0;
  virtual void TextureSize(TextureId t, int32_t& w, int32_t& h) = 0;

  // Drawing into a target (0 = the window itself).
  virtual void SetTarget(TextureId target) = 0;
  virtual void Clear(const Color& c) = 0;
  // Draws src of texture t into dst. A source running past the texture
  // shrinks its destination in proportion.
  virtual void DrawTexture(TextureId t, const FRect& src, const FRect& dst, float opacity,
                           ScaleMode mode) = 0;
  virtual void FillRect(const FRect& r, const Color& c) = 0;
  virtual void FillRoundedRect(const FRect& r, float radius, const Color& c) = 0;
  virtual void StrokeRect(const FRect& r, float width, const Color& c) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2, float width, const Color& c) = 0;

  // Presents: clears the window to black, draws the title strip when it is
  // shown, then src of the back buffer into the area rectangle dst.
  // False when presenting failed (the device must be rebuilt).
  virtual bool Present(TextureId backBuffer, const FRect& src, const Rect& dst, ScaleMode mode) = 0;

  // Reads a target's pixels as 0xAARRGGBB, row by row (tests, screenshots).
  virtual bool ReadPixels(TextureId target, std::vector<uint32_t>& pixels, int32_t& w, int32_t& h) = 0;
  // The last presented window contents.
  virtual bool ReadWindowPixels(std::vector<uint32_t>& pixels, int32_t& w, int32_t& h) = 0;
};

// ---------------------------------------------------------------- audio

using PlayerId = int32_t;  // 0: none

class Audio {
 public:
  virtual ~Audio() = default;
  // False when there is no audio device; every later call then does nothing.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // Opens an MP3 file as a player: music players stream (one plays at a
  // time), sound players are decoded whole. 0 when the file won't open.
  virtual PlayerId OpenPlayer(const std::string& path, bool music) = 0;
  virtual void ClosePlayer(PlayerId p) = 0;
  virtual void Run(PlayerId p) = 0;  // from the current position
  virtual void Stop(PlayerId p) = 0;
  virtual void Rewind(PlayerId p) = 0;  // position := 0
  // Has the player played to its end?
  virtual bool AtEnd(PlayerId p) = 0;
  // Volume in hundredths of a decibel, 0 full, -10000 silent.
  virtual void SetVolume(PlayerId p, int32_t centibels) = 0;
};

// ---------------------------------------------------------------- system

class System {
 public:
  virtual ~System() = default;
  virtual uint32_t Milliseconds() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  virtual void RandomBytes(void* out, size_t n) = 0;
  // The folder of the running executable, ending in "/".
  virtual std::string ExecutableFolder() = 0;
  // A message box with the critical icon (headless: standard error).
  virtual void CriticalMessage(const std::string& text) = 0;
  // A warning about the game's data, on standard error.
  virtual void Warning(const std::string& text);
  // Opens an http or https link in the browser; any other link is refused.
  virtual bool OpenLink(const std::string& url) = 0;
  // Seconds since local midnight.
  virtual double SecondsSinceMidnight() = 0;
};

// Fills out with random bytes from the operating system.
void OsRandomBytes(void* out, size_t n);

// ---------------------------------------------------------------- services

struct Services {
  Window* window = nullptr;
  Graphics* graphics = nullptr;
  Audio* audio = nullptr;
  System* system = nullptr;
};

// The services in use. Until something is installed they are the SDL ones.
Services& Get();
// Installs other implementations (tests install fakes).
void Install(const Services& s);
// The SDL implementations (created on first use).
Services SdlServices();

}  // namespace platform
