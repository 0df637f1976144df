// Faces and text through SDL_ttf.
#include "tools/artkit/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace artkit {

namespace {

// Copies a rendered surface into a coverage map, pixel by pixel through
// `cover` (the row and the column give the coverage); frees the surface.
template <class Cover>
void TakeCoverage(SDL_Surface* s, Coverage& out, Cover cover) {
  out.w = s->w;
  out.h = s->h;
  out.alpha.resize(size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which can be more than their pixels take up, so the row start
    // must not be computed from the width.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) out.alpha[size_t(y) * s->w + x] = cover(row, x);
  }
  SDL_FreeSurface(s);
}

}  // namespace

bool Font::Render(const std::string& text, Smoothing smoothing, Coverage& out, std::string& error) const {
  // Emptied first, so a failed call leaves an empty map and not the previous text.
  out = Coverage{};
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = smoothing == Smoothing::kSolid ? TTF_RenderUTF8_Solid(font_, text.c_str(), white)
                                                  : TTF_RenderUTF8_Blended(font_, text.c_str(), white);
  if (!s) {
    error = std::string("cannot render text: ") + TTF_GetError();
    return false;
  }
  if (smoothing == Smoothing::kSolid) {
    // An 8-bit picture: index 0 is the background.
    TakeCoverage(s, out, [](const uint8_t* row, int x) { return uint8_t(row[x] != 0 ? 255 : 0); });
    return true;
  }
  // In RGBA32 the alpha is byte 3 of each pixel on any byte order; for blended text that alpha is
  // the coverage.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) {
    error = "cannot convert a rendered text";
    return false;
  }
  TakeCoverage(rgba, out, [](const uint8_t* row, int x) { return row[x * 4 + 3]; });
  return true;
}

int Font::Width(const std::string& text) const {
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

GlyphBox Font::Glyph(int code) const {
  GlyphBox b;
  TTF_GlyphMetrics32(font_, static_cast<uint32_t>(code), &b.minx, &b.maxx, &b.miny, &b.maxy, &b.advance);
  return b;
}

int Font::Ascent() const {
  return TTF_FontAscent(font_);
}

FontShelf::FontShelf(Kerning kerning) : kerning_(kerning) {
  ok_ = TTF_Init() == 0;
  if (!ok_) error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
}

FontShelf::~FontShelf() {
  // Faces must be closed before TTF_Quit. The Font objects only borrow these pointers, and failed
  // opens are stored as null.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ok_) TTF_Quit();
}

// fonts_ holds the faces that opened, open_ every attempt including failures. A repeated request
// for a failed face returns null without touching the disk or error_.
Font* FontShelf::Get(const std::string& path, int size) {
  auto key = std::make_pair(path, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return &it->second;
  if (open_.count(key)) return nullptr;  // failed before
  TTF_Font* font = ok_ ? TTF_OpenFont(path.c_str(), size) : nullptr;
  open_[key] = font;
  if (!font) {
    error_ = "cannot open " + path + ": " + TTF_GetError();
    return nullptr;
  }
  // Set once here, before the face is handed out, so each user of it measures and renders with the
  // same settings.
  TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
  TTF_SetFontKerning(font, kerning_ == Kerning::kOn ? 1 : 0);
  // A map does not move its elements when others are added, so the returned pointer stays valid as
  // long as the shelf.
  return &fonts_.emplace(key, Font(font)).first->second;
}

}  // namespace artkit
