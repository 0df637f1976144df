// PNG files through SDL_image.
#include "tools/art/png_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace art {

void SavePng(const Canvas& canvas, const std::string& path) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  for (int y = 0; y < canvas.height(); ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < canvas.width(); ++x) {
      Rgba c = canvas.Get(x, y);
      // Fully transparent pixels are stored as transparent black, so equal
      // pictures always give equal bytes.
      if (c.a == 0) c = kClear;
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

bool LoadPng(const std::string& path, Canvas& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  out = Canvas(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      out.Set(x, y, Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
  }
  SDL_FreeSurface(s);
  return true;
}

}  // namespace art
