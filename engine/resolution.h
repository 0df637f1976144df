// A display size in pixels: the desktop's, a full-screen mode's.
#pragma once

#include <cstdint>

struct Resolution {
  int16_t width = 0;
  int16_t height = 0;
  template <class IO>
  void Io(IO& io) {
    io(width, height);
  }
  friend bool operator==(const Resolution&, const Resolution&) = default;
};
