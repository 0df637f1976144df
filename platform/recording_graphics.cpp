// The recording graphics device of the tests.
#include "platform/recording_graphics.h"

namespace platform {

// Returns copies in call order, so the result stays valid while the log grows. Zero can stand for
// "any texture" because created ids start at 1.
std::vector<DrawRecord> RecordingGraphics::Draws(TextureId only) const {
  std::vector<DrawRecord> out;
  for (const auto& r : log) {
    if (r.kind == DrawRecord::Kind::Texture && (only == 0 || r.texture == only)) out.push_back(r);
  }
  return out;
}

// The request is noted before the failure switch is looked at. A refused hardware attempt followed
// by a software one that works leaves createdSoftware as {false, true} and devicesCreated at 1.
// The old device and its textures are gone even when this fails.
bool RecordingGraphics::CreateDevice(Window&, bool wantSoftware) {
  DestroyDevice();
  createdSoftware.push_back(wantSoftware);
  if (failCreate) return false;
  software_ = wantSoftware;
  deviceOpen = true;
  ++devicesCreated;
  return true;
}

// The log and the id counter survive, so an id from an earlier device is not handed out again and
// finds no texture here.
void RecordingGraphics::DestroyDevice() {
  deviceOpen = false;
  textures.clear();
  target_ = 0;
}

TextureId RecordingGraphics::CreateTarget(int32_t w, int32_t h) {
  if (!deviceOpen) return 0;
  TextureId id = next_++;
  textures[id] = {w, h, false, true};
  lastCreated = id;
  return id;
}

TextureId RecordingGraphics::CreateTextureFromImage(const std::vector<uint8_t>& b, bool flip, int32_t& w,
                                                    int32_t& h) {
  // Zeroed before the checks, so a refused picture reports 0 by 0.
  w = h = 0;
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
  // width and 4 of height.
  if (!deviceOpen || b.size() < 24) return 0;
  for (int i = 0; i < 8; ++i) {
    if (b[static_cast<size_t>(i)] != kSignature[i]) return 0;
  }
  // PNG integers are stored high byte first: 00 00 01 2C gives 300. The bytes are widened to
  // unsigned before shifting, since a high byte of 0x80 or more would not fit a signed int.
  auto be32 = [&](size_t at) {
    return static_cast<int32_t>((uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) |
                                (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]));
  };
  w = be32(16);
  h = be32(20);
  TextureId id = next_++;
  textures[id] = {w, h, flip, false};
  lastCreated = id;
  return id;
}

void RecordingGraphics::DestroyTexture(TextureId t) {
  textures.erase(t);
}

// An unknown or destroyed id gives 0 by 0.
void RecordingGraphics::TextureSize(TextureId t, int32_t& w, int32_t& h) {
  auto it = textures.find(t);
  w = it == textures.end() ? 0 : it->second.w;
  h = it == textures.end() ? 0 : it->second.h;
}

void RecordingGraphics::Clear(const Color& c) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Clear;
  r.target = target_;
  r.color = c;
  log.push_back(r);
}

// The rectangles are logged as passed, without clipping to the texture, and the id is not looked
// up.
void RecordingGraphics::DrawTexture(TextureId t, const FRect& src, const FRect& dst, float opacity,
                                    ScaleMode mode) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Texture;
  r.target = target_;
  r.texture = t;
  r.src = src;
  r.dst = dst;
  r.opacity = opacity;
  r.mode = mode;
  log.push_back(r);
}

void RecordingGraphics::FillRect(const FRect& rect, const Color& c) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::FillRect;
  r.target = target_;
  r.dst = rect;
  r.color = c;
  log.push_back(r);
}

void RecordingGraphics::FillRoundedRect(const FRect& rect, float radius, const Color& c) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::FillRoundedRect;
  r.target = target_;
  r.dst = rect;
  r.radius = radius;
  r.color = c;
  log.push_back(r);
}

void RecordingGraphics::StrokeRect(const FRect& rect, float width, const Color& c) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::StrokeRect;
  r.target = target_;
  r.dst = rect;
  r.width = width;
  r.color = c;
  log.push_back(r);
}

void RecordingGraphics::DrawLine(float x1, float y1, float x2, float y2, float width, const Color& c) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Line;
  r.target = target_;
  // The extents are signed, so they keep the direction: (10, 5) to (4, 5) is logged as {10, 5, -6,
  // 0}.
  r.dst = {x1, y1, x2 - x1, y2 - y1};
  r.width = width;
  r.color = c;
  log.push_back(r);
}

// Logged even when it reports failure. The record's target stays 0, the window, whatever target is
// set.
bool RecordingGraphics::Present(TextureId backBuffer, const FRect& src, const Rect& dst, ScaleMode mode) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Present;
  r.texture = backBuffer;
  r.src = src;
  r.dst = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
           static_cast<float>(dst.h)};
  r.mode = mode;
  log.push_back(r);
  return deviceOpen && !failPresent;
}

}  // namespace platform
