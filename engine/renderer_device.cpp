// The renderer's device, targets, brushes, image slots and layers, and
// presenting the back buffer into the window's drawing area.
#include <cstdio>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_d2d_state.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"

namespace {

using platform::Color;

// Brushes 3..11 as Init sets them (0..2 take the clear colour).
constexpr Color kBrushColours[12] = {{},
                                     {},
                                     {},
                                     {1, 0, 0, 0.7f},
                                     {0, 1, 0, 0.7f},
                                     {0, 0, 1, 1},
                                     {0.9f, 0.9f, 0.9f, 1},
                                     {0.5f, 0.8f, 1, 0.25f},
                                     {0.9f, 0.9f, 0.9f, 0.5f},
                                     {1, 1, 0, 1},
                                     {1, 1, 1, 1},
                                     {0, 0, 0, 1}};

using core::kFrameHeight;
using core::kFrameWidth;
// The same number as EngineLoader::kMaxPictureSide. Raising the picture limit alone would let
// through pictures that a hardware device accepted by Init may be unable to hold.
constexpr int32_t kSmallestHardwareTexture = 8192;

// The dimming step of every cleared frame.
void StepDimming() {
  // The step is 0.14 divided by the refresh rate, so with one Cls a frame a fade from 0 to 1 takes
  // about seven seconds at any rate. The last addition may end slightly above 1.
  if (d2d::fadeAlpha < 1) d2d::fadeAlpha += core::step0_001;
  // The flag lasts one frame: code that wants pictures drawn at fadeAlpha has to set it again
  // after each Cls.
  d2d::fadeActive = false;
}

}  // namespace

namespace {
// Only A to Z are folded; other bytes stay as they are. The flip belongs to the key because it is
// applied when the texture is made, so a picture and its mirror image are two textures.
std::pair<std::string, bool> PictureKey(const std::string& name, bool flip) {
  std::string key = name;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/') c = '\\';
  }
  return {key, flip};
}
}  // namespace

// Each non-zero result counts as one holder and needs one ReleasePicture. A failure is not
// remembered: the next call for that name goes to the loader again.
platform::TextureId EngineD2D::State::AcquirePicture(const std::string& name, bool flip, int32_t& w,
                                                     int32_t& h) {
  w = h = 0;
  if (!gfx || !deviceReady) return 0;
  auto key = PictureKey(name, flip);
  auto found = pictures.find(key);
  if (found != pictures.end()) {
    SharedPicture& p = found->second;
    ++p.holders;
    w = p.width;
    h = p.height;
    return p.texture;
  }
  std::vector<uint8_t> bytes = EngineLoader::LoadImageAsset(name);
  if (bytes.empty()) return 0;  // the loader has shown its message
  platform::TextureId t = gfx->CreateTextureFromImage(bytes, flip, w, h);
  if (!t) {
    core::Warn("picture does not decode: " + name);
    return 0;
  }
  pictures.emplace(std::move(key), SharedPicture{t, w, h, 1});
  return t;
}

// The holder knows only the texture id, so the entry is found by searching the map. With two slots
// on one picture, the first release lowers holders from 2 to 1 and the second destroys the
// texture.
void EngineD2D::State::ReleasePicture(platform::TextureId& t) {
  if (!t) return;
  for (auto it = pictures.begin(); it != pictures.end(); ++it) {
    if (it->second.texture != t) continue;
    if (--it->second.holders <= 0) {
      if (gfx) gfx->DestroyTexture(t);
      pictures.erase(it);
    }
    break;
  }
  t = 0;
}

// Meant for the two targets, which have no entry in pictures. A shared picture passed here would
// vanish under its other holders and leave a dead id in the map.
void EngineD2D::State::Release(platform::TextureId& t) {
  if (t && gfx) gfx->DestroyTexture(t);
  t = 0;
}

EngineD2D::EngineD2D() : state_(new State) {
  state_->images.Allocate(0, 8);
}

EngineD2D::~EngineD2D() {
  CleanUp();
  delete state_;
}

// Atlas i goes to slot i, and the drawing code counts on these numbers: cursor in 2, item icons in
// 4, text in 5, skills in 6. Needs the tables loaded and Init done, since no picture is acquired
// without a device.
void EngineD2D::LoadAssets() {
  for (int32_t i = 1; i <= 8; ++i) {
    const std::string* name = itemManager::uiTables.atlasNames.Get(i);
    // An atlas without a name leaves its slot free for pictures loaded later.
    if (!name || name->empty()) continue;
    int32_t w = 0, h = 0;
    LoadImage(*name, 0, i, w, h);
  }
}

// The fallback to software is written back through rendertype, so the caller's setting changes
// with it. A value other than 0 or 1 keeps the software flag as it was.
void EngineD2D::Init(uint8_t& rendertype) {
  State& s = *state_;
  platform::Services& services = platform::Get();
  s.gfx = services.graphics;
  s.deviceReady = false;
  if (!s.gfx || !services.window) {
    std::fprintf(stderr, "renderer: no graphics device\n");
    return;
  }
  // The second pass runs only after the hardware device was turned down. If it reports 4096 as its
  // largest texture, rendertype becomes 1 and the next pass makes a software device, whose texture
  // size is not checked.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (rendertype == 0) s.software = false;
    if (rendertype == 1) s.software = true;
    bool made = s.gfx->CreateDevice(*services.window, s.software);
    // A hardware device that cannot hold large pictures, or none at all,
    // gives way to the software one.
    if (!s.software && (!made || s.gfx->MaxTextureSize() < kSmallestHardwareTexture)) {
      core::hardwareUnsupported = true;
      rendertype = 1;
      s.gfx->DestroyDevice();
      continue;
    }
    if (!made) {
      std::fprintf(stderr, "renderer: no software device either; nothing will be drawn\n");
      s.software = true;  // frames are still paced by the clock
      return;
    }
    s.deviceReady = true;
    break;
  }
  if (!s.deviceReady) return;
  // The device's own answer replaces the requested mode, because this flag decides whether
  // Rendering waits for the frame clock.
  s.software = s.gfx->IsSoftware();
  s.backBuffer = s.gfx->CreateTarget(kFrameWidth, kFrameHeight);
  s.textLayer = s.gfx->CreateTarget(kFrameWidth, kFrameHeight);
  s.textDrawn = false;
  for (int i = 0; i < 12; ++i) s.brushes[static_cast<size_t>(i)] = i < 3 ? s.clearColour : kBrushColours[i];
}

void EngineD2D::Restart(uint8_t& rendertype) {
  State& s = *state_;
  for (auto& slot : s.images) s.ReleasePicture(slot.bitmap);
  for (auto& layer : s.layers) s.ReleasePicture(layer.bitmap);
  // An entry left here would later hand out a texture id of the destroyed device.
  s.pictures.clear();
  s.Release(s.textLayer);
  s.Release(s.backBuffer);
  if (s.gfx) s.gfx->DestroyDevice();
  s.deviceReady = false;
  Init(rendertype);
  Resize();
  for (int32_t i = s.images.lower(); i <= s.images.upper(); ++i) {
    State::ImageSlot& slot = s.images[i];
    if (slot.name.empty()) continue;
    int32_t w = 0, h = 0;
    LoadImage(slot.name, slot.flip, i, w, h);
  }
  // Layers reload under the name they already hold.
  for (auto& layer : s.layers) {
    if (layer.name.empty()) continue;
    int32_t w = 0, h = 0;
    layer.bitmap = s.AcquirePicture(layer.name, false, w, h);
  }
}

// Unlike Restart, this clears the names too, so nothing is reloaded. The slots are freed as well;
// LoadImage and LoadAndPause allocate 0..8 again when needed.
void EngineD2D::CleanUp() {
  State& s = *state_;
  for (auto& slot : s.images) {
    s.ReleasePicture(slot.bitmap);
    slot.name.clear();
  }
  for (auto& layer : s.layers) {
    s.ReleasePicture(layer.bitmap);
    layer.name.clear();
  }
  s.pictures.clear();
  s.images.Free();
  s.Release(s.textLayer);
  s.Release(s.backBuffer);
  if (s.gfx && s.deviceReady) s.gfx->DestroyDevice();
  s.deviceReady = false;
}

// The mode affects only how Rendering scales the finished frame to the window; draws into the back
// buffer choose their own scaling.
void EngineD2D::Quality(int32_t mode) {
  state_->interpolation = mode == 0 ? 0 : 1;
  Resize();
}

void EngineD2D::Resize() {
  state_->destRect = {0, 0, static_cast<float>(core::areaWidth), static_cast<float>(core::areaHeight)};
}

void EngineD2D::Cls() {
  State& s = *state_;
  if (s.deviceReady) {
    s.DrawInto(s.backBuffer);
    s.gfx->Clear(s.clearColour);
  }
  // Runs without a device too, so fades keep their timing when nothing is drawn.
  StepDimming();
}

void EngineD2D::Rendering() {
  State& s = *state_;
  // Without any device there is nothing to present and nothing to rebuild.
  bool ok = true;
  if (s.deviceReady) {
    platform::Rect area{core::areaX + static_cast<int32_t>(s.destRect.x),
                        core::areaY + static_cast<int32_t>(s.destRect.y), static_cast<int32_t>(s.destRect.w),
                        static_cast<int32_t>(s.destRect.h)};
    ok = s.gfx->Present(s.backBuffer, s.shakeRect, area,
                        s.interpolation == 0 ? platform::ScaleMode::Nearest : platform::ScaleMode::Linear);
  }
  // Clearing follows presenting, so whatever is drawn after this call belongs to the next frame.
  Cls();
  if (s.software) core::WaitNextFrame();
  // A failed present is reported only through loopCode, after the frame has been cleared and paced
  // as usual.
  if (!ok) core::loopCode = LoopCode::PresentFailed;
}

void EngineD2D::Terminate() {
  // SDL has no begin and end of drawing; nothing can fail here.
}

// Moves the part of the back buffer that is presented: an offset of 5 starts reading at (5, 5),
// which shifts the picture up and to the left. An offset of 0 ends the shake.
void EngineD2D::Shake(int32_t offset) {
  state_->shakeRect = {static_cast<float>(offset), static_cast<float>(offset), kFrameWidth, kFrameHeight};
}

int32_t EngineD2D::LoadImage(const std::string& Filename, int16_t Flip, int32_t Index, int32_t& width,
                             int32_t& Height) {
  State& s = *state_;
  width = Height = 0;
  if (Index < 0) return Index;
  if (!s.images.allocated()) s.images.Allocate(0, 8);
  // Index 0 asks for a free slot, searched from 7 upwards. With 0..8 allocated and both 7 and 8
  // named, the result is 9 and the array grows. A slot whose load failed still has its name and
  // counts as taken.
  if (Index == 0) {
    Index = s.images.upper() + 1;
    for (int32_t i = 7; i <= s.images.upper(); ++i) {
      if (s.images[i].name.empty()) {
        Index = i;
        break;
      }
    }
  }
  s.images.EnsureIndex(Index, 0);
  State::ImageSlot& slot = s.images[Index];
  // The new picture is held before the old one is let go, so reloading the
  // name a slot already shows decodes nothing.
  platform::TextureId before = slot.bitmap;
  slot.bitmap = s.AcquirePicture(Filename, Flip != 0, width, Height);
  s.ReleasePicture(before);
  slot.name = Filename;
  slot.flip = Flip;
  return Index;
}

void EngineD2D::LoadAndPause(const std::string& Filename) {
  State& s = *state_;
  if (!s.images.allocated()) s.images.Allocate(0, 8);
  State::ImageSlot& slot = s.images[0];
  if (slot.name == Filename) return;
  s.ReleasePicture(slot.bitmap);
  // The name is stored even if the load fails, so repeated calls for a missing picture return
  // early instead of trying the file each time.
  slot.name = Filename;
  slot.flip = 0;
  int32_t w = 0, h = 0;
  slot.bitmap = s.AcquirePicture(Filename, false, w, h);
}

// The call that brings a new name only loads it; drawing starts with the next call for the same
// name, spelled with the same case.
void EngineD2D::LoadAndRender(const std::string& Filename, int32_t x, int32_t y, int32_t Left, int32_t Top,
                              int32_t width, int32_t Height, float size) {
  const State::ImageSlot* slot = state_->images.Get(0);
  if (slot && slot->name == Filename) {
    RenderSize(0, x, y, Left, Top, width, Height, 1, size, 0);
  } else {
    LoadAndPause(Filename);
  }
}

void EngineD2D::LoadLayer(int32_t LayerPos, const std::string& Filename) {
  State& s = *state_;
  if (LayerPos < 1 || LayerPos > 9) return;
  State::LayerSlot& layer = s.layers[static_cast<size_t>(LayerPos)];
  if (layer.name == Filename) return;
  s.ReleasePicture(layer.bitmap);
  layer.name = Filename;
  int32_t w = 0, h = 0;
  layer.bitmap = s.AcquirePicture(Filename, false, w, h);
}

void EngineD2D::Remove(int32_t Index) {
  State::ImageSlot* slot = state_->images.Get(Index);
  if (!slot) return;
  state_->ReleasePicture(slot->bitmap);
  // An empty name is what marks the slot as free for the search in LoadImage.
  slot->name.clear();
}
