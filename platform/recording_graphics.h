// A graphics device for tests that draws nothing and logs every call, so a
// test can assert the rectangles a routine asks for without reading pixels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct DrawRecord {
  enum class Kind { Texture, FillRect, FillRoundedRect, StrokeRect, Line, Clear, Present };
  Kind kind = Kind::Texture;
  TextureId target = 0;   // the target drawn into (0 the window)
  TextureId texture = 0;  // the texture drawn (Texture, Present)
  FRect src;              // source rectangle (Texture, Present)
  FRect dst;              // destination; for Line (x1, y1, x2 - x1, y2 - y1)
  float opacity = 1;
  ScaleMode mode = ScaleMode::Nearest;
  Color color;
  float width = 0;   // stroke width
  float radius = 0;  // corner radius
};

class RecordingGraphics : public Graphics {
 public:
  struct TextureInfo {
    int32_t w = 0, h = 0;
    bool flipped = false;
    bool target = false;
  };

  // What the device claims; tests change these before CreateDevice. The
  // largest texture applies to a hardware device.
  int32_t maxTextureSize = 16384;
  bool failCreate = false;   // CreateDevice fails
  bool failPresent = false;  // Present fails

  bool deviceOpen = false;
  int32_t devicesCreated = 0;
  std::vector<bool> createdSoftware;  // the kind asked for at each CreateDevice
  std::map<TextureId, TextureInfo> textures;
  TextureId lastCreated = 0;
  std::vector<DrawRecord> log;

  // The texture draws only, in order; optionally only those of one texture.
  std::vector<DrawRecord> Draws(TextureId only = 0) const;

  bool CreateDevice(Window& window, bool software) override;
  void DestroyDevice() override;
  bool IsSoftware() override { return deviceOpen && software_; }
  int32_t MaxTextureSize() override { return deviceOpen ? maxTextureSize : 0; }
  TextureId CreateTarget(int32_t w, int32_t h) override;
  // Reads the size from a PNG header; anything else does not decode.
  TextureId CreateTextureFromImage(const std::vector<uint8_t>& bytes, bool flipHorizontal, int32_t& w,
                                   int32_t& h) override;
  void DestroyTexture(TextureId t) override;
  void TextureSize(TextureId t, int32_t& w, int32_t& h) override;
  void SetTarget(TextureId target) override { target_ = target; }
  void Clear(const Color& c) override;
  void DrawTexture(TextureId t, const FRect& src, const FRect& dst, float opacity, ScaleMode mode) override;
  void FillRect(const FRect& r, const Color& c) override;
  void FillRoundedRect(const FRect& r, float radius, const Color& c) override;
  void StrokeRect(const FRect& r, float width, const Color& c) override;
  void DrawLine(float x1, float y1, float x2, float y2, float width, const Color& c) override;
  bool Present(TextureId backBuffer, const FRect& src, const Rect& dst, ScaleMode mode) override;
  bool ReadPixels(TextureId, std::vector<uint32_t>&, int32_t&, int32_t&) override { return false; }
  bool ReadWindowPixels(std::vector<uint32_t>&, int32_t&, int32_t&) override { return false; }

 private:
  bool software_ = false;
  TextureId next_ = 1;
  TextureId target_ = 0;
};

}  // namespace platform
