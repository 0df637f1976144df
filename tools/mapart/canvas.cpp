// Drawing on a picture: fills, bands, outlined shapes, a pixel font and the
// PNG writer.
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace mapart {

Colour Mix(Colour a, Colour b, float t) {
  auto ch = [&](int s) {
    float va = static_cast<float>((a >> s) & 0xff), vb = static_cast<float>((b >> s) & 0xff);
    return static_cast<uint32_t>(std::lround(va + (vb - va) * t)) & 0xff;
  };
  return 0xff000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

Colour Shade(Colour c, float f) {
  auto ch = [&](int s) {
    float v = static_cast<float>((c >> s) & 0xff) * f;
    return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  return 0xff000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void Canvas::Fill(const Box& b, Colour c) {
  for (int32_t y = std::max(0, b.y); y < std::min(h_, b.y + b.h); ++y)
    for (int32_t x = std::max(0, b.x); x < std::min(w_, b.x + b.w); ++x) Set(x, y, c);
}

void Canvas::Bands(const Box& b, const std::vector<Colour>& colours, int32_t bands) {
  if (colours.empty() || bands <= 0 || b.h <= 0) return;
  for (int32_t i = 0; i < bands; ++i) {
    float t = bands == 1 ? 0 : static_cast<float>(i) / static_cast<float>(bands - 1);
    float pos = t * static_cast<float>(colours.size() - 1);
    size_t k = std::min(static_cast<size_t>(pos), colours.size() - 1);
    Colour c =
        k + 1 < colours.size() ? Mix(colours[k], colours[k + 1], pos - static_cast<float>(k)) : colours[k];
    int32_t y0 = b.y + b.h * i / bands, y1 = b.y + b.h * (i + 1) / bands;
    Fill({b.x, y0, b.w, y1 - y0}, c);
  }
}

void Canvas::Shape(const Box& bounds, const Inside& inside, Colour fill, Colour outline, int32_t thickness) {
  int32_t x0 = std::max(0, bounds.x), y0 = std::max(0, bounds.y);
  int32_t x1 = std::min(w_, bounds.x + bounds.w), y1 = std::min(h_, bounds.y + bounds.h);
  if (x1 <= x0 || y1 <= y0) return;
  const int32_t bw = x1 - x0, bh = y1 - y0;
  // The mask with a margin of `thickness` so the border test sees outside.
  const int32_t m = thickness;
  std::vector<uint8_t> mask(static_cast<size_t>(bw + 2 * m) * (bh + 2 * m), 0);
  auto at = [&](int32_t x, int32_t y) -> uint8_t& {
    return mask[static_cast<size_t>(y - y0 + m) * (bw + 2 * m) + (x - x0 + m)];
  };
  for (int32_t y = y0 - m; y < y1 + m; ++y)
    for (int32_t x = x0 - m; x < x1 + m; ++x) at(x, y) = inside(x, y) ? 1 : 0;
  for (int32_t y = y0; y < y1; ++y) {
    for (int32_t x = x0; x < x1; ++x) {
      if (!at(x, y)) continue;
      bool border = false;
      if (outline != kClear) {
        for (int32_t d = 1; d <= thickness && !border; ++d)
          border = !at(x - d, y) || !at(x + d, y) || !at(x, y - d) || !at(x, y + d);
      }
      if (border || fill != kClear) Set(x, y, border ? outline : fill);
    }
  }
}

void Canvas::Paste(const Canvas& other, int32_t x, int32_t y) {
  for (int32_t j = 0; j < other.h_; ++j)
    for (int32_t i = 0; i < other.w_; ++i) {
      Colour c = other.Get(i, j);
      if (c != kClear) Set(x + i, y + j, c);
    }
}

void Canvas::Mirror() {
  for (int32_t y = 0; y < h_; ++y)
    std::reverse(px_.begin() + static_cast<ptrdiff_t>(y) * w_,
                 px_.begin() + static_cast<ptrdiff_t>(y + 1) * w_);
}

namespace {
// 3 x 5 dots per character, rows top to bottom, bit 2 the left column.
struct Glyph {
  char c;
  std::array<uint8_t, 5> rows;
};
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'-', {0, 0, 7, 0, 0}}, {' ', {0, 0, 0, 0, 0}},
    {'!', {2, 2, 2, 0, 2}}, {'.', {0, 0, 0, 0, 2}}, {',', {0, 0, 0, 2, 4}}, {'A', {2, 5, 7, 5, 5}},
    {'B', {6, 5, 6, 5, 6}}, {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}}, {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'J', {1, 1, 1, 5, 7}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}}, {'Q', {7, 5, 5, 7, 1}},
    {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}},
    {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}},
    {'Z', {7, 1, 2, 4, 7}},
};
const Glyph* FindGlyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}
}  // namespace

int32_t Canvas::LabelWidth(const std::string& text, int32_t scale) {
  return static_cast<int32_t>(text.size()) * 4 * scale;
}

void Canvas::Label(const std::string& text, int32_t x, int32_t y, int32_t scale, Colour fill,
                   Colour outline) {
  // The outline first: every dot grown by one dot, then the dots.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < text.size(); ++i) {
      const Glyph* g = FindGlyph(static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))));
      if (!g) continue;
      int32_t gx = x + static_cast<int32_t>(i) * 4 * scale;
      for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 3; ++c) {
          if (!((g->rows[static_cast<size_t>(r)] >> (2 - c)) & 1)) continue;
          int32_t px = gx + c * scale, py = y + r * scale;
          if (pass == 0)
            Fill({px - scale / 2 - 1, py - scale / 2 - 1, scale * 2 + 2, scale * 2 + 2}, outline);
          else
            Fill({px, py, scale, scale}, fill);
        }
    }
  }
}

bool Canvas::Save(const std::string& path) const {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int32_t y = 0; y < h_; ++y) {
    std::copy(
        px_.begin() + static_cast<ptrdiff_t>(y) * w_, px_.begin() + static_cast<ptrdiff_t>(y + 1) * w_,
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch));
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Inside Rect(int32_t x, int32_t y, int32_t w, int32_t h) {
  return [=](int32_t px, int32_t py) { return px >= x && px < x + w && py >= y && py < y + h; };
}

Inside Ellipse(float cx, float cy, float rx, float ry) {
  return [=](int32_t px, int32_t py) {
    float dx = (static_cast<float>(px) + 0.5f - cx) / rx, dy = (static_cast<float>(py) + 0.5f - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
  };
}

Inside Circle(float cx, float cy, float r) {
  return Ellipse(cx, cy, r, r);
}

Inside Polygon(std::vector<std::pair<float, float>> points) {
  return [points = std::move(points)](int32_t px, int32_t py) {
    float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      auto [xi, yi] = points[i];
      auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

Inside Union(std::vector<Inside> parts) {
  return [parts = std::move(parts)](int32_t x, int32_t y) {
    for (const Inside& p : parts)
      if (p(x, y)) return true;
    return false;
  };
}

Inside BelowWave(float base, float amplitude, float wavelength, float phase, float amplitude2,
                 float wavelength2) {
  return [=](int32_t px, int32_t py) {
    float x = static_cast<float>(px);
    float line = base + amplitude * std::sin(x / wavelength * 6.2831853f + phase) +
                 amplitude2 * std::sin(x / wavelength2 * 6.2831853f + phase * 1.7f);
    return static_cast<float>(py) >= line;
  };
}

}  // namespace mapart
