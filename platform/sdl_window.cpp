// The SDL window and input service: one borderless window with the drawing
// area inside it, events translated to virtual-key codes and mouse buttons,
// placement, display modes, exclusive full screen and the title strip.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl_internal.h"

namespace platform::sdl {
namespace {

// Puts SDL's window, input and display modes behind the Window interface through one service
// object created on first use. PollEvent feeds SDL events to Translate, which pushes zero or more
// events of the game's kind into a small ring, and hands them out one by one. Mouse events are
// sorted by the area given to SetArea and by where a held button was pressed. Separately, the
// title picture is loaded, painted into a strip and read by the graphics device through
// GetTitleStrip, with a version number marking changes.
struct KeyRow {
  SDL_Keycode sdl;
  int32_t vk;
};

// SDL keys and the virtual-key numbers the game's handlers expect.
constexpr KeyRow kKeyTable[] = {
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},         {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},     {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         {SDLK_RALT, 18},       {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},       {SDLK_LEFT, 37},          {SDLK_UP, 38},
    {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},       {SDLK_PRINTSCREEN, 44},   {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},       {SDLK_LGUI, 91},       {SDLK_RGUI, 92},          {SDLK_APPLICATION, 93},
    {SDLK_KP_0, 96},         {SDLK_KP_1, 97},       {SDLK_KP_2, 98},          {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},        {SDLK_KP_5, 101},      {SDLK_KP_6, 102},         {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},        {SDLK_KP_9, 105},      {SDLK_KP_MULTIPLY, 106},  {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},    {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},  {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

// Letters, digits and F-keys are consecutive in both numberings, so an offset is enough: SDLK_c
// gives 65 + 2 = 67 and SDLK_F5 gives 112 + 4 = 116. Other keys are looked up in the table; 0
// means no code, and Translate drops such keys.
int32_t VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 65 + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return 48 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  for (const KeyRow& row : kKeyTable) {
    if (row.sdl == k) return row.vk;
  }
  return 0;
}

// The codes are single bits, so HeldButtons can combine them. Other buttons give 0, which
// MouseButton ignores.
int32_t ButtonCode(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

// Uses the same bits as ButtonCode: left and middle held together give 1 | 4 = 5.
int32_t HeldButtons(uint32_t sdlState) {
  int32_t b = 0;
  if (sdlState & SDL_BUTTON_LMASK) b |= 1;
  if (sdlState & SDL_BUTTON_RMASK) b |= 2;
  if (sdlState & SDL_BUTTON_MMASK) b |= 4;
  return b;
}

// These drivers show nothing on a screen and cannot be relied on for input focus. With no driver
// running the answer is false.
bool Headless() {
  const char* d = SDL_GetCurrentVideoDriver();
  return d && (std::strcmp(d, "dummy") == 0 || std::strcmp(d, "offscreen") == 0);
}

// Lets the display queries work before Create, by starting video on demand. Does nothing when
// video is already running.
bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_Log("video: %s", SDL_GetError());
    return false;
  }
  return true;
}

// Owns the native window from Create to Destroy. It has no locks, so the ring, the button state
// and the strip belong to the one thread that polls events.
class SdlWindowService final : public Window {
 public:
  bool Create(const std::string& caption, int32_t width, int32_t height) override {
    // An open window is kept as it is, and the new caption and size are ignored.
    if (window_) return true;
    if (!EnsureVideo()) return false;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) {
      SDL_Log("window: %s", SDL_GetError());
      return false;
    }
    // Until SetArea is called the whole window is the area, so no part counts as frame.
    area_ = {0, 0, width, height};
    exclusive_ = false;
    rightDown_ = {};
    pressTarget_ = {};
    // Without text input SDL sends no SDL_TEXTINPUT, and typed characters would give no KeyPress.
    SDL_StartTextInput();
    return true;
  }

  void Show() override {
    if (window_) SDL_ShowWindow(window_);
  }

  void Destroy() override {
    if (!window_) return;
    // Motion over the area hides the cursor, so it is shown again while video is still running.
    SDL_ShowCursor(SDL_ENABLE);
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    // Events already translated belong to the old window and must not reach the next one.
    head_ = queued_ = 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool PollEvent(Event& e) override {
    SDL_Event ev;
    while (queued_ == 0 && SDL_PollEvent(&ev)) Translate(ev);
    if (queued_ == 0) return false;
    e = queue_[head_];
    head_ = (head_ + 1) % queue_.size();
    --queued_;
    return true;
  }

  Rect GetRect() override {
    Rect r;
    if (!window_) return r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
  }

  void SetRect(const Rect& r) override {
    // An exclusive full-screen window takes the display mode's size.
    if (!window_ || exclusive_) return;
    SDL_SetWindowPosition(window_, r.x, r.y);
    // An empty size moves the window without resizing it.
    if (r.w > 0 && r.h > 0) SDL_SetWindowSize(window_, r.w, r.h);
  }

  void ClientSize(int32_t& w, int32_t& h) override {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
  }

  void SetArea(const Rect& r) override { area_ = r; }
  Rect GetArea() override { return area_; }

  void BringToForeground() override {
    if (window_) SDL_RaiseWindow(window_);
  }

  bool IsForeground() override {
    // Without a window system the game always owns the screen.
    if (!window_ || Headless()) return true;
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
  }

  void CursorPosition(int32_t& x, int32_t& y) override {
    // Desktop coordinates, not relative to the window or the area.
    x = y = 0;
    SDL_GetGlobalMouseState(&x, &y);
  }

  bool CursorOverFrame() override {
    if (!window_ || SDL_GetMouseFocus() != window_) return false;
    int32_t gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    Rect w = GetRect();
    // From desktop to window coordinates: a window at (100, 50) and a cursor at (105, 60) give (5,
    // 10). With an area starting at (4, 24) that point is on the frame, since 10 < 24.
    int32_t x = gx - w.x, y = gy - w.y;
    if (x < 0 || y < 0 || x >= w.w || y >= w.h) return false;
    return !InArea(x, y);
  }

  // Left and right modifiers share one code in key events (16, 17, 18), so a handler asks here
  // which side is down. The answer reflects the last key event translated.
  bool RightModifierDown(int32_t vk) override {
    switch (vk) {
      case 16:
        return rightDown_[0];
      case 17:
        return rightDown_[1];
      case 18:
        return rightDown_[2];
      default:
        return false;
    }
  }

  void SetCaption(const std::string& caption) override {
    if (window_) SDL_SetWindowTitle(window_, caption.c_str());
  }

  int32_t RefreshRate() override {
    if (!EnsureVideo()) return 60;
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) return 60;
    return m.refresh_rate;
  }

  void DesktopSize(int32_t& w, int32_t& h) override {
    // The fallback size when video cannot start or the display does not answer.
    w = 800;
    h = 600;
    if (!EnsureVideo()) return;
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) == 0) {
      w = m.w;
      h = m.h;
    }
  }

  bool GetDisplayMode(int32_t i, DisplayMode& out) override {
    // False past the last mode, so a caller can count i up from 0 until it fails. Only display 0
    // is listed.
    if (!EnsureVideo() || i < 0 || i >= SDL_GetNumDisplayModes(0)) return false;
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0) return false;
    out.width = m.w;
    out.height = m.h;
    // Modes with padding bytes (24-bit colour in 4 bytes) count as 32 bits.
    out.bitsPerPixel = std::max<int32_t>(SDL_BITSPERPIXEL(m.format), SDL_BYTESPERPIXEL(m.format) * 8);
    // SDL reports 0 for an unknown refresh rate.
    out.refreshRate = m.refresh_rate == 0 ? 60 : m.refresh_rate;
    return true;
  }

  bool SetExclusiveMode(int32_t width, int32_t height) override {
    if (!window_) return false;
    SDL_DisplayMode want{}, got{};
    // Starts from the desktop mode so that its pixel format and refresh rate guide the search;
    // only the size is replaced.
    SDL_GetDesktopDisplayMode(0, &want);
    want.w = width;
    want.h = height;
    // SDL may offer a larger mode than asked, such as 1024 x 768 for 800 x 600, so anything but
    // the exact size is refused.
    if (!SDL_GetClosestDisplayMode(0, &want, &got) || got.w != width || got.h != height) return false;
    // The mode is set first because SDL_WINDOW_FULLSCREEN switches the display to the window's
    // stored mode.
    if (SDL_SetWindowDisplayMode(window_, &got) != 0) return false;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return false;
    exclusive_ = true;
    return true;
  }

  void RestoreDesktopMode() override {
    if (!window_ || !exclusive_) return;
    // The flag is cleared afterwards, which lets SetRect place the window again.
    SDL_SetWindowFullscreen(window_, 0);
    exclusive_ = false;
  }

  // Replaces the picture only once decoding and conversion have succeeded; on failure the old one
  // stays. The strip does not change until FillTitleStrip or BlitTitle is called.
  bool LoadTitlePicture(const std::vector<uint8_t>& png) override {
    if (png.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes IMG_Load_RW close the stream even when loading fails.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    picW_ = c->w;
    picH_ = c->h;
    picture_.assign(static_cast<size_t>(picW_) * static_cast<size_t>(picH_), 0);
    SDL_LockSurface(c);
    // The surface's rows may be padded, while picture_ holds them back to back, so each row is
    // copied on its own.
    for (int32_t y = 0; y < picH_; ++y) {
      std::memcpy(
          &picture_[static_cast<size_t>(y) * static_cast<size_t>(picW_)],
          static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * static_cast<size_t>(c->pitch),
          static_cast<size_t>(picW_) * 4);
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
  }

  // Starts a new strip in the colour of the picture's top left pixel, or opaque black without a
  // picture. Call it before BlitTitle, which clips to the width set here. Pointers from an earlier
  // GetTitleStrip may dangle afterwards.
  void FillTitleStrip(int32_t width) override {
    width = std::max(0, width);
    uint32_t colour = picture_.empty() ? 0xFF000000u : picture_[0];
    strip_.assign(static_cast<size_t>(width) * kStripRows, colour);
    stripW_ = width;
    ++version_;
  }

  // Copies a w x h block from (sx, sy) in the picture to (dx, dy) in the strip, without blending.
  // Pixels outside either one are skipped singly, so a block may hang over an edge: with dx = -2
  // and w = 5, only columns 2 to 4 of the block are drawn, at 0 to 2.
  void BlitTitle(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) override {
    bool changed = false;
    for (int32_t y = 0; y < h; ++y) {
      int32_t py = sy + y, qy = dy + y;
      if (py < 0 || py >= picH_ || qy < 0 || qy >= kStripRows) continue;
      for (int32_t x = 0; x < w; ++x) {
        int32_t px = sx + x, qx = dx + x;
        if (px < 0 || px >= picW_ || qx < 0 || qx >= stripW_) continue;
        strip_[static_cast<size_t>(qy) * static_cast<size_t>(stripW_) + static_cast<size_t>(qx)] =
            picture_[static_cast<size_t>(py) * static_cast<size_t>(picW_) + static_cast<size_t>(px)];
        changed = true;
      }
    }
    // A block clipped away entirely leaves the version alone, which spares an upload.
    if (changed) ++version_;
  }

  void ShowTitleStrip(bool shown) override {
    if (shown != stripShown_) ++version_;
    stripShown_ = shown;
  }

  SDL_Window* native() const { return window_; }

  // The pixels are borrowed from strip_, not copied, so fetch the strip anew after FillTitleStrip.
  // An empty strip is reported as not shown, whatever ShowTitleStrip asked for.
  TitleStrip Strip() const {
    TitleStrip t;
    t.pixels = strip_.empty() ? nullptr : strip_.data();
    t.width = stripW_;
    t.height = kStripRows;
    t.shown = stripShown_ && !strip_.empty();
    t.version = version_;
    return t;
  }

 private:
  static constexpr int32_t kStripRows = 13;

  // Takes window coordinates. The right and bottom edges are outside: with x = 4 and w = 800, 803
  // is in and 804 is out.
  bool InArea(int32_t x, int32_t y) const {
    return x >= area_.x && y >= area_.y && x < area_.x + area_.w && y < area_.y + area_.h;
  }

  void Push(EventKind kind, int32_t code, int32_t x = 0, int32_t y = 0, int32_t buttons = 0) {
    const Event e{kind, code, x, y, buttons};
    // One SDL event gives at most a few of ours, and the queue is emptied
    // before the next is read, so the ring never fills.
    if (queued_ == queue_.size()) return;
    // Wraps round the ring: with head_ 62 and 3 events waiting, the next goes to slot 65 % 64 = 1.
    queue_[(head_ + queued_) % queue_.size()] = e;
    ++queued_;
  }

  void TrackRightModifier(SDL_Keycode k, bool down) {
    if (k == SDLK_RSHIFT) rightDown_[0] = down;
    if (k == SDLK_RCTRL) rightDown_[1] = down;
    if (k == SDLK_RALT) rightDown_[2] = down;
  }

  // Mouse events go to the area or to the frame around it; a release goes to
  // whichever received the press, as the system's mouse capture would do.
  void MouseButton(const SDL_MouseButtonEvent& b, bool down) {
    int32_t code = ButtonCode(b.button);
    if (code == 0) return;
    int32_t held = HeldButtons(SDL_GetMouseState(nullptr, nullptr));
    // Codes 1, 2 and 4 become slots 0, 1 and 2 of pressTarget_.
    size_t slot = code == 4 ? 2 : static_cast<size_t>(code - 1);
    bool inArea = down ? InArea(b.x, b.y) : pressTarget_[slot];
    // A press in the area sets the slot; a press on the frame or a release clears it. The line
    // above must read the slot first, or a release would lose its target.
    pressTarget_[slot] = down && inArea;
    // Area events count from the area's corner. A release outside after a press inside can be
    // negative: x = 1 with area_.x = 4 gives -3.
    int32_t x = inArea ? b.x - area_.x : b.x;
    int32_t y = inArea ? b.y - area_.y : b.y;
    EventKind kind;
    // Each second click of a quick series is a double click: clicks 1 to 4 give down, double,
    // down, double. A double click replaces the mouse down event.
    if (down && b.clicks >= 2 && b.clicks % 2 == 0) {
      kind = inArea ? EventKind::AreaDblClick : EventKind::FrameDblClick;
    } else if (down) {
      kind = inArea ? EventKind::AreaMouseDown : EventKind::FrameMouseDown;
    } else {
      kind = inArea ? EventKind::AreaMouseUp : EventKind::FrameMouseUp;
    }
    Push(kind, code, x, y, held);
  }

  void Translate(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT:
        Push(EventKind::Close, 0);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = ev.type == SDL_KEYDOWN;
        // Comes before the code lookup, which no longer tells left from right.
        TrackRightModifier(ev.key.keysym.sym, down);
        int32_t vk = VirtualKey(ev.key.keysym.sym);
        if (vk == 0) break;
        Push(down ? EventKind::KeyDown : EventKind::KeyUp, vk);
        // Backspace and Enter are typed characters as well.
        if (down && (vk == 8 || vk == 13)) Push(EventKind::KeyPress, vk);
        break;
      }
      case SDL_TEXTINPUT:
        for (const char* c = ev.text.text; *c; ++c) {
          auto ch = static_cast<unsigned char>(*c);
          // Only printable ASCII gets through. The text is UTF-8, where each byte of any other
          // character is 128 or more, so such characters vanish whole.
          if (ch >= 32 && ch <= 126) Push(EventKind::KeyPress, ch);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        MouseButton(ev.button, true);
        break;
      case SDL_MOUSEBUTTONUP:
        MouseButton(ev.button, false);
        break;
      case SDL_MOUSEMOTION: {
        bool inArea = InArea(ev.motion.x, ev.motion.y);
        int32_t held = HeldButtons(ev.motion.state);
        // While a button pressed in the area is held, the area keeps the mouse.
        if (pressTarget_[0] || pressTarget_[1] || pressTarget_[2]) inArea = true;
        // The area shows only the game's own cursor.
        SDL_ShowCursor(inArea ? SDL_DISABLE : SDL_ENABLE);
        if (inArea) {
          Push(EventKind::AreaMouseMove, 0, ev.motion.x - area_.x, ev.motion.y - area_.y, held);
        } else {
          Push(EventKind::FrameMouseMove, 0, ev.motion.x, ev.motion.y, held);
        }
        break;
      }
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            Push(EventKind::Close, 0);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Push(EventKind::FocusGained, 0);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Sent for size changes made by the program, such as SetRect, as well as for those
            // from outside.
            Push(EventKind::Resized, 0);
            break;
          case SDL_WINDOWEVENT_LEAVE:
            // No motion events follow once the mouse has left, so the cursor hidden over the area
            // is restored here.
            SDL_ShowCursor(SDL_ENABLE);
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        Push(EventKind::DeviceReset, 0);
        break;
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  // In window coordinates, not desktop ones.
  Rect area_;
  bool exclusive_ = false;
  std::array<bool, 3> rightDown_{};    // right Shift, Ctrl, Alt
  std::array<bool, 3> pressTarget_{};  // left, right, middle pressed in the area
  std::array<Event, 64> queue_{};
  // The oldest waiting event and the number waiting; the next free slot follows from both.
  size_t head_ = 0, queued_ = 0;

  std::vector<uint32_t> picture_;  // the title-bar picture, ARGB
  int32_t picW_ = 0, picH_ = 0;
  // stripW_ x kStripRows pixels, row by row with no padding.
  std::vector<uint32_t> strip_;
  int32_t stripW_ = 0;
  bool stripShown_ = false;
  uint64_t version_ = 0;
};

// Gives this file the concrete type, for native() and Strip(), which the Window interface pointer
// does not offer.
SdlWindowService& Service() {
  static SdlWindowService service;
  return service;
}

}  // namespace

// The service is static and stays owned here, so callers must not delete it.
Window* SdlWindow() {
  return &Service();
}
SDL_Window* NativeWindow() {
  return Service().native();
}
TitleStrip GetTitleStrip() {
  return Service().Strip();
}

}  // namespace platform::sdl

namespace platform {

// Goes through SDL's queue, so PollEvent delivers it as Close in turn, after events already
// waiting. Does nothing without a window.
void PostWindowClose() {
  SDL_Window* w = sdl::Service().native();
  if (!w) return;
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.event = SDL_WINDOWEVENT_CLOSE;
  ev.window.windowID = SDL_GetWindowID(w);
  SDL_PushEvent(&ev);
}

}  // namespace platform
