// The painting primitives of the title screen's picture generator.
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace art {

namespace {

std::map<std::pair<int32_t, bool>, TTF_Font*> fonts;
bool fontsOpen = false;

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TTF_Font* Font(int32_t size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, size);
  if (f == nullptr) std::fprintf(stderr, "titleart: font %s: %s\n", bold ? kBold : kRegular, TTF_GetError());
  fonts[key] = f;
  return f;
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Shade(Rgb c, float f) {
  auto s = [f](uint8_t x) { return static_cast<uint8_t>(std::clamp(std::lround(x * f), 0L, 255L)); };
  return {s(c.r), s(c.g), s(c.b)};
}

Canvas::Canvas(int32_t w, int32_t h) : w_(w), h_(h) {
  s_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s_ != nullptr) SDL_memset(s_->pixels, 0, static_cast<size_t>(s_->pitch) * static_cast<size_t>(h));
}

Canvas::~Canvas() {
  SDL_FreeSurface(s_);
}

void Canvas::Clip(int32_t x, int32_t y, int32_t w, int32_t h) {
  clipX_ = x;
  clipY_ = y;
  clipW_ = w;
  clipH_ = h;
}

bool Canvas::Inside(int32_t x, int32_t y) const {
  if (s_ == nullptr || x < 0 || y < 0 || x >= w_ || y >= h_) return false;
  if (clipW_ > 0 && (x < clipX_ || y < clipY_ || x >= clipX_ + clipW_ || y >= clipY_ + clipH_)) return false;
  return true;
}

void Canvas::Pixel(int32_t x, int32_t y, Rgb c) {
  x += ox_;
  y += oy_;
  if (!Inside(x, y)) return;
  auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s_->pixels) + y * s_->pitch);
  row[x] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

void Canvas::Erase(int32_t x, int32_t y) {
  x += ox_;
  y += oy_;
  if (!Inside(x, y)) return;
  auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s_->pixels) + y * s_->pitch);
  row[x] = 0;
}

bool Canvas::Opaque(int32_t x, int32_t y) const {
  x += ox_;
  y += oy_;
  if (s_ == nullptr || x < 0 || y < 0 || x >= w_ || y >= h_) return false;
  auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s_->pixels) + y * s_->pitch);
  return (row[x] >> 24) != 0;
}

void Canvas::Rect(int32_t x, int32_t y, int32_t w, int32_t h, Rgb c) {
  for (int32_t j = y; j < y + h; ++j) {
    for (int32_t i = x; i < x + w; ++i) Pixel(i, j, c);
  }
}

void Canvas::EraseRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t j = y; j < y + h; ++j) {
    for (int32_t i = x; i < x + w; ++i) Erase(i, j);
  }
}

void Canvas::Gradient(int32_t x, int32_t y, int32_t w, int32_t h, Rgb top, Rgb bottom) {
  for (int32_t j = 0; j < h; ++j) {
    Rgb c = Mix(top, bottom, h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f);
    Rect(x, y + j, w, 1, c);
  }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  int32_t x0 = static_cast<int32_t>(std::floor(cx - rx)), x1 = static_cast<int32_t>(std::ceil(cx + rx));
  int32_t y0 = static_cast<int32_t>(std::floor(cy - ry)), y1 = static_cast<int32_t>(std::ceil(cy + ry));
  for (int32_t j = y0; j <= y1; ++j) {
    for (int32_t i = x0; i <= x1; ++i) {
      float dx = (static_cast<float>(i) + 0.5f - cx) / rx, dy = (static_cast<float>(j) + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) Pixel(i, j, c);
    }
  }
}

void Canvas::RoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, Rgb c) {
  r = std::min({r, w / 2, h / 2});
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      float px = static_cast<float>(i) + 0.5f, py = static_cast<float>(j) + 0.5f;
      float qx = px < r ? r - px : (px > w - r ? px - (w - r) : 0);
      float qy = py < r ? r - py : (py > h - r ? py - (h - r) : 0);
      if (qx * qx + qy * qy <= static_cast<float>(r * r)) Pixel(x + i, y + j, c);
    }
  }
}

void Canvas::Polygon(const std::vector<float>& xy, Rgb c) {
  size_t n = xy.size() / 2;
  if (n < 3) return;
  float ymin = xy[1], ymax = xy[1];
  for (size_t k = 0; k < n; ++k) {
    ymin = std::min(ymin, xy[2 * k + 1]);
    ymax = std::max(ymax, xy[2 * k + 1]);
  }
  std::vector<float> xs;
  for (int32_t j = static_cast<int32_t>(std::floor(ymin)); j <= static_cast<int32_t>(std::ceil(ymax)); ++j) {
    float sy = static_cast<float>(j) + 0.5f;
    xs.clear();
    for (size_t k = 0; k < n; ++k) {
      float ax = xy[2 * k], ay = xy[2 * k + 1];
      float bx = xy[2 * ((k + 1) % n)], by = xy[2 * ((k + 1) % n) + 1];
      if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
        xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      for (int32_t i = static_cast<int32_t>(std::ceil(xs[k] - 0.5f));
           static_cast<float>(i) + 0.5f <= xs[k + 1]; ++i) {
        Pixel(i, j, c);
      }
    }
  }
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, Rgb c) {
  float half = width / 2;
  int32_t i0 = static_cast<int32_t>(std::floor(std::min(x1, x2) - half)),
          i1 = static_cast<int32_t>(std::ceil(std::max(x1, x2) + half));
  int32_t j0 = static_cast<int32_t>(std::floor(std::min(y1, y2) - half)),
          j1 = static_cast<int32_t>(std::ceil(std::max(y1, y2) + half));
  float dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  for (int32_t j = j0; j <= j1; ++j) {
    for (int32_t i = i0; i <= i1; ++i) {
      float px = static_cast<float>(i) + 0.5f, py = static_cast<float>(j) + 0.5f;
      float t = len2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0f, 1.0f) : 0.0f;
      float ex = px - (x1 + t * dx), ey = py - (y1 + t * dy);
      if (ex * ex + ey * ey <= half * half) Pixel(i, j, c);
    }
  }
}

void Canvas::OutlinedEllipse(float cx, float cy, float rx, float ry, Rgb c, float t) {
  Ellipse(cx, cy, rx + t, ry + t, kInk);
  Ellipse(cx, cy, rx, ry, c);
}

void Canvas::OutlinedRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, Rgb c, int32_t t) {
  RoundRect(x, y, w, h, r + t, kInk);
  RoundRect(x + t, y + t, w - 2 * t, h - 2 * t, r, c);
}

void Canvas::OutlinedPolygon(const std::vector<float>& xy, Rgb c, float t) {
  Polygon(xy, c);
  size_t n = xy.size() / 2;
  for (size_t k = 0; k < n; ++k) {
    Line(xy[2 * k], xy[2 * k + 1], xy[2 * ((k + 1) % n)], xy[2 * ((k + 1) % n) + 1], t, kInk);
  }
}

int32_t Canvas::TextWidth(const std::string& text, int32_t size, bool bold) {
  TTF_Font* f = Font(size, bold);
  int w = 0, h = 0;
  if (f == nullptr || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

void Canvas::Text(const std::string& text, int32_t x, int32_t y, int32_t size, Rgb c, bool bold, bool centred,
                  int32_t outline, Rgb outlineColour) {
  TTF_Font* f = Font(size, bold);
  if (f == nullptr || text.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Solid(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (t == nullptr) return;
  if (centred) x -= t->w / 2;
  auto set = [&](int32_t dx, int32_t dy, Rgb col) {
    for (int32_t j = 0; j < t->h; ++j) {
      const uint8_t* row = static_cast<const uint8_t*>(t->pixels) + j * t->pitch;
      for (int32_t i = 0; i < t->w; ++i) {
        if (row[i] != 0) Pixel(x + i + dx, y + j + dy, col);
      }
    }
  };
  for (int32_t dy = -outline; dy <= outline; ++dy) {
    for (int32_t dx = -outline; dx <= outline; ++dx) {
      if (dx != 0 || dy != 0) set(dx, dy, outlineColour);
    }
  }
  set(0, 0, c);
  SDL_FreeSurface(t);
}

uint32_t Canvas::Get(int32_t x, int32_t y) const {
  if (s_ == nullptr || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s_->pixels) + y * s_->pitch)[x];
}

void Canvas::Blit(const Canvas& from, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
                  int32_t scale) {
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      uint32_t p = from.Get(sx + i, sy + j);
      if ((p >> 24) == 0) continue;
      Rgb c{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
      Rect(dx + i * scale, dy + j * scale, scale, scale, c);
    }
  }
}

bool Canvas::Save(const std::string& path) const {
  if (s_ == nullptr) return false;
  if (IMG_SavePNG(s_, path.c_str()) != 0) {
    std::fprintf(stderr, "titleart: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

bool OpenFonts() {
  if (!fontsOpen && TTF_Init() != 0) {
    std::fprintf(stderr, "titleart: %s\n", TTF_GetError());
    return false;
  }
  fontsOpen = true;
  return Font(12, true) != nullptr && Font(12, false) != nullptr;
}

void CloseFonts() {
  for (auto& [key, f] : fonts) {
    if (f != nullptr) TTF_CloseFont(f);
  }
  fonts.clear();
  if (fontsOpen) TTF_Quit();
  fontsOpen = false;
}

}  // namespace art
