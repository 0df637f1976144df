// The SDL system service: the millisecond clock, sleep, the system random
// source, the executable's folder, the critical message and opening links.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/sdl_internal.h"
#include "platform/sdl_tools.h"

namespace platform::sdl {
namespace {

// Implements the system service over SDL and the C library, together with the link check and PNG
// writer offered to tools. SdlSystem hands out one static, stateless object. The critical message
// goes to an SDL box only when a real display driver is running, otherwise to stderr, and OpenLink
// passes a string to SDL only after IsWebLink accepts it.
bool HasVideo() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* d = SDL_GetCurrentVideoDriver();
  return d && std::strcmp(d, "dummy") != 0 && std::strcmp(d, "offscreen") != 0;
}

class SdlSystemService final : public System {
 public:
  // Wraps to 0 after about 49 days, so compare times by unsigned subtraction.
  uint32_t Milliseconds() override { return SDL_GetTicks(); }

  void Sleep(uint32_t ms) override { SDL_Delay(ms); }

  void RandomBytes(void* out, size_t n) override { OsRandomBytes(out, n); }

  std::string ExecutableFolder() override {
    char* base = SDL_GetBasePath();
    // The result ends in a slash on both paths, so callers can append a file name directly.
    if (!base) return "./";
    std::string folder = base;
    SDL_free(base);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
  }

  void CriticalMessage(const std::string& text) override {
    if (HasVideo() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "vorla.x", text.c_str(), NativeWindow()) == 0) {
      return;
    }
    std::fprintf(stderr, "vorla.x: %s\n", text.c_str());
  }

  bool OpenLink(const std::string& url) override {
    if (!IsWebLink(url)) return false;
    return SDL_OpenURL(url.c_str()) == 0;
  }

  double SecondsSinceMidnight() override {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    // Local time: 13:30:15.25 gives 46800 + 1800 + 15.25 = 48615.25. It jumps when the clock is
    // set.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
  }
};

}  // namespace

System* SdlSystem() {
  static SdlSystemService service;
  return &service;
}

}  // namespace platform::sdl

namespace platform {

bool IsWebLink(const std::string& url) {
  auto starts = [&](const char* scheme) {
    size_t n = std::strlen(scheme);
    return url.size() > n && SDL_strncasecmp(url.c_str(), scheme, n) == 0;
  };
  if (!starts("http://") && !starts("https://")) return false;
  // A link is one word: no spaces or control characters.
  for (unsigned char c : url) {
    if (c <= 32 || c == 127) return false;
  }
  return true;
}

bool SavePng(const std::string& path, const std::vector<uint32_t>& pixels, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
  // The surface borrows the caller's pixels without copying, so it must be freed before they go.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform
