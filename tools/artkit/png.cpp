// PNG files through SDL surfaces and SDL_image.
#include "tools/artkit/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace artkit {

// Moves pictures between Image and PNG files through SDL surfaces, and swaps a finished file into
// place. Saving and loading both go through RGBA32, whose byte order matches Rgba, and step rows
// by the surface's pitch. A caller can save to a temporary path and then pass it to
// ReplaceIfChanged.
bool SavePng(const Image& image, const std::string& path, std::string& error) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  for (int y = 0; y < image.height(); ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < image.width(); ++x) {
      Rgba c = image.Get(x, y);
      if (c.a == 0) c = kClear;
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool LoadPng(const std::string& path, Image& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  // Replaced only once decoding and conversion have worked, so a failed load leaves out as it was.
  out = Image(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      out.Set(x, y, Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
  }
  SDL_FreeSurface(s);
  return true;
}

namespace {

std::vector<char> ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

bool ReplaceIfChanged(const std::string& temp, const std::string& path) {
  std::error_code ec;
  if (std::filesystem::exists(path) && ReadAll(path) == ReadAll(temp)) {
    // A failed removal is ignored, because path already holds the right bytes.
    std::filesystem::remove(temp, ec);
    return true;
  }
  // The rename takes the place of an existing file; it fails across file systems, so temp belongs
  // beside path.
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace artkit
