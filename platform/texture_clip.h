// Cutting a draw's source rectangle to the texture it reads from, with the
// destination shrunk in proportion (shared by every graphics service).
#pragma once

#include <algorithm>

#include "platform/platform.h"

namespace platform {

// Clips src to (0, 0, texW, texH) and moves and shrinks dst by the same
// fractions. False when nothing is left to draw.
inline bool ClipSourceToTexture(FRect& src, FRect& dst, int32_t texW, int32_t texH) {
  if (src.w <= 0 || src.h <= 0) return false;
  float sx = dst.w / src.w, sy = dst.h / src.h;
  float left = std::max(src.x, 0.0f), top = std::max(src.y, 0.0f);
  float right = std::min(src.x + src.w, static_cast<float>(texW));
  float bottom = std::min(src.y + src.h, static_cast<float>(texH));
  if (right <= left || bottom <= top) return false;
  dst.x += (left - src.x) * sx;
  dst.y += (top - src.y) * sy;
  dst.w = (right - left) * sx;
  dst.h = (bottom - top) * sy;
  src = {left, top, right - left, bottom - top};
  return true;
}

}  // namespace platform
