// Shared set-up of the renderer, text and widget tests: a renderer on the
// recording graphics device, pictures written into a temporary data folder,
// and a set of bitmap fonts with recognisable metrics.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "platform/recording_graphics.h"
#include "platform/test_window.h"
#include "tests/support/png_file.h"
#include "tests/support/temp_dir.h"

namespace rig {

// Font f: cells f + 4 wide and 10 high in row 100 f of the font atlas;
// glyph g advances f + g % 4, so every font and glyph can be told apart.
inline BitmapFont TestFont(int32_t f) {
  BitmapFont font;
  font.cellWidth = static_cast<int16_t>(f + 4);
  font.cellHeight = 10;
  font.row = static_cast<int16_t>(100 * f);
  for (int g = 0; g < 95; ++g) font.advances[static_cast<size_t>(g)] = static_cast<uint8_t>(f + g % 4);
  return font;
}
inline int32_t Adv(int32_t f, char c) {
  return f + (c - 32) % 4;
}

inline void InstallFonts() {
  itemManager::fonts.Allocate(1, 27);
  for (int32_t f = 1; f <= 27; ++f) itemManager::fonts[f] = TestFont(f);
}

// A renderer on the recording device, with the atlases 1..8 loaded from
// pictures of the given size and core::engine pointing at it.
struct Recording {
  testing_support::TempDir dir;
  platform::RecordingGraphics gfx;
  std::unique_ptr<EngineD2D> engine;

  Recording() {
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    platform::Services s;
    s.window = platform::NullWindow();
    s.graphics = &gfx;
    platform::Install(s);
    core::step0_001 = 0.001f;
    engine = std::make_unique<EngineD2D>();
    core::engine = engine.get();
    uint8_t type = 1;
    engine->Init(type);
  }
  ~Recording() { core::engine = nullptr; }

  void Picture(const std::string& name, int32_t w, int32_t h) const {
    dir.Write("data/" + name + ".png", testing_support::PngHeader(w, h));
  }
  // Loads the atlases 1..count (the other names empty); atlas i is 2000 + i wide, so Atlas(i) finds it.
  void LoadAtlases(int32_t count = 8) {
    itemManager::uiTables.atlasNames.Allocate(1, 8);
    for (int32_t i = 1; i <= count; ++i) {
      std::string name = "ui/atlas" + std::to_string(i);
      itemManager::uiTables.atlasNames[i] = name;
      Picture(name, 2000 + i, 2048);
    }
    engine->LoadAssets();
  }
  platform::TextureId Atlas(int32_t i) const {
    for (const auto& [id, t] : gfx.textures) {
      if (t.w == 2000 + i) return id;
    }
    return 0;
  }
  // The texture created by the last load.
  platform::TextureId Last() const { return gfx.lastCreated; }
  std::vector<platform::DrawRecord> Draws(platform::TextureId only = 0) const { return gfx.Draws(only); }
  void ClearLog() { gfx.log.clear(); }
};

// Compact form of a texture draw for comparisons: source and destination.
struct Box {
  float sx, sy, sw, sh, dx, dy, dw, dh;
  friend bool operator==(const Box&, const Box&) = default;
};
inline Box BoxOf(const platform::DrawRecord& r) {
  return {r.src.x, r.src.y, r.src.w, r.src.h, r.dst.x, r.dst.y, r.dst.w, r.dst.h};
}
inline std::vector<Box> Boxes(const std::vector<platform::DrawRecord>& draws) {
  std::vector<Box> out;
  for (const auto& d : draws) out.push_back(BoxOf(d));
  return out;
}
inline std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "src(" << b.sx << "," << b.sy << " " << b.sw << "x" << b.sh << ") dst(" << b.dx << "," << b.dy
           << " " << b.dw << "x" << b.dh << ")";
}

}  // namespace rig
