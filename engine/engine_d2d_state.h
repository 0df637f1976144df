// The renderer's private state, shared by its implementation files.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "platform/platform.h"

struct EngineD2D::State {
  struct ImageSlot {
    std::string name;  // empty: the slot is free
    int16_t flip = 0;
    platform::TextureId bitmap = 0;  // 0: nothing to draw (also after a failed load)
  };
  struct LayerSlot {
    std::string name;
    platform::TextureId bitmap = 0;
  };
  // One texture per picture name (without regard to case) and flip, held by
  // every slot and layer that shows it and destroyed with its last holder.
  struct SharedPicture {
    platform::TextureId texture = 0;
    int32_t width = 0, height = 0;
    int32_t holders = 0;
  };

  platform::Graphics* gfx = nullptr;  // the device in use (set by Init)
  bool deviceReady = false;
  platform::TextureId backBuffer = 0;
  platform::TextureId textLayer = 0;
  bool textDrawn = false;     // the text layer holds text since its last clear
  platform::FRect textBox{};  // the rectangle that text covers
  bool software = false;
  int32_t interpolation = 0;  // 0 nearest neighbour, 1 linear
  std::array<platform::Color, 12> brushes{};
  platform::Color clearColour{0, 0, 0, 0};
  codec::GrowArray<ImageSlot> images;  // 0..8 at construction
  std::array<LayerSlot, 10> layers{};  // 1..9
  std::map<std::pair<std::string, bool>, SharedPicture> pictures;
  platform::FRect destRect{0, 0, core::kFrameWidth, core::kFrameHeight};
  platform::FRect shakeRect{0, 0, core::kFrameWidth, core::kFrameHeight};
  std::array<float, 3> bubbleOffsets{};
  std::array<float, 3> bubbleSteps{};

  // Makes the device draw into `t` (the back buffer or the text layer). The
  // device skips a change to the target it already has.
  void DrawInto(platform::TextureId t) { gfx->SetTarget(t); }
  // The bitmap of slot i, 0 when the slot does not exist or holds nothing.
  platform::TextureId SlotBitmap(int32_t i) const {
    const ImageSlot* s = images.Get(i);
    return s ? s->bitmap : 0;
  }
  // The texture of a picture asset, decoded on its first holder and shared
  // by the later ones (0 when missing or undecodable: nothing is held then).
  platform::TextureId AcquirePicture(const std::string& name, bool flip, int32_t& w, int32_t& h);
  // Lets go of a texture from AcquirePicture; sets t to 0.
  void ReleasePicture(platform::TextureId& t);
  // Destroys a texture of the renderer's own (targets); sets t to 0.
  void Release(platform::TextureId& t);
};
