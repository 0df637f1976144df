// A plain RGBA picture: the pixel buffer every generator draws into.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/artkit/colour.h"

namespace artkit {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = kClear)
      : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}
  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Unchecked access: (x, y) must lie on the picture.
  Rgba Get(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  void Set(int x, int y, Rgba c) { pixels_[size_t(y) * width_ + x] = c; }
  // Checked access: clear outside the picture, writes outside are dropped.
  Rgba At(int x, int y) const { return Contains(x, y) ? Get(x, y) : kClear; }
  void Put(int x, int y, Rgba c) {
    if (Contains(x, y)) Set(x, y, c);
  }
  const std::vector<Rgba>& pixels() const { return pixels_; }
  std::vector<Rgba>& pixels() { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace artkit
