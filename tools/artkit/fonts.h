// Faces through SDL_ttf: opened once per file and size, text rendered to a
// coverage map the generators cut and paint in their own way.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace artkit {

// How much of each pixel a rendered text covers (0..255), row by row.
struct Coverage {
  int w = 0, h = 0;
  std::vector<uint8_t> alpha;
  uint8_t At(int x, int y) const { return alpha[size_t(y) * w + x]; }
};

// The box and pen advance of one glyph, in pixels from the pen origin.
struct GlyphBox {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
};

enum class Smoothing {
  kBlended,  // antialiased: coverage 0..255
  kSolid,    // no smoothing: 0 or 255
};

// One face at one size.
class Font {
 public:
  explicit Font(_TTF_Font* font) : font_(font) {}
  // False with the reason in `error` when the text cannot be rendered.
  bool Render(const std::string& text, Smoothing smoothing, Coverage& out, std::string& error) const;
  // Width of the text as the face lays it out (0 when it cannot).
  int Width(const std::string& text) const;
  GlyphBox Glyph(int code) const;
  int Ascent() const;

 private:
  _TTF_Font* font_;
};

// The faces a generator uses, each opened at its first use.
class FontShelf {
 public:
  enum class Kerning { kOff, kOn };
  // Starts SDL_ttf; ok() tells whether that worked.
  explicit FontShelf(Kerning kerning);
  ~FontShelf();
  FontShelf(const FontShelf&) = delete;
  FontShelf& operator=(const FontShelf&) = delete;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // The face of a file at a size; null (and the reason in error()) when it
  // cannot be opened, asked again only after a new shelf.
  Font* Get(const std::string& path, int size);

 private:
  Kerning kerning_;
  bool ok_ = false;
  std::string error_;
  std::map<std::pair<std::string, int>, _TTF_Font*> open_;
  std::map<std::pair<std::string, int>, Font> fonts_;
};

}  // namespace artkit
