// Shared set-up of the title screen and chibi tests: a temporary data folder
// with the title pictures, a renderer on the recording graphics device, an
// audio player on the silent device, and helpers that tell which picture a
// draw came from and which sounds were played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "platform/recording_graphics.h"
#include "platform/silent_audio.h"
#include "platform/test_window.h"
#include "tests/support/png_file.h"
#include "tests/support/temp_dir.h"

namespace rig {

// The title screen's pictures, each of a size no other has, so a texture
// tells which picture it holds.
struct Picture {
  const char* name;  // under the data folder, without ".png"
  int32_t w, h;
};
constexpr Picture kPictures[] = {
    {"map/login/ui_hair", 3988, 448},        {"map/login/ui_body", 234, 768},
    {"map/login/ui_face", 2106, 96},         {"map/login/Login (ui)", 1024, 704},
    {"map/login/Login (effect)", 120, 1680},
};

// One draw in game coordinates: which picture, source and destination.
struct Draw {
  std::string picture;
  int32_t sx, sy, sw, sh, x, y;
  float opacity;
};

struct Title {
  testing_support::TempDir dir;
  platform::RecordingGraphics gfx;
  platform::SilentAudio sound;
  std::unique_ptr<EngineD2D> engine;
  std::unique_ptr<directshow> audio;

  Title() {
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    for (const Picture& p : kPictures)
      dir.Write(std::string("data/") + p.name + ".png", testing_support::PngHeader(p.w, p.h));
    // Sounds 0..16 as files s0 .. s16 (the silent device never decodes them).
    itemManager::uiTables.soundNames.Allocate(0, 16);
    for (int32_t i = 0; i <= 16; ++i) {
      itemManager::uiTables.soundNames[i] = "s" + std::to_string(i);
      dir.Write("data/sfx/s" + std::to_string(i) + ".mp3", std::string("mp3"));
    }
    platform::Services s;
    s.window = platform::NullWindow();
    s.graphics = &gfx;
    s.audio = &sound;
    platform::Install(s);
    engine = std::make_unique<EngineD2D>();
    uint8_t type = 1;
    engine->Init(type);
    core::engine = engine.get();
    audio = std::make_unique<directshow>();
    audio->initVolume(10, 10);
    core::audio = audio.get();
  }
  ~Title() {
    core::audio = nullptr;
    core::engine = nullptr;
    audio.reset();
    engine.reset();
    platform::Install(platform::Services{});
  }

  // The picture a texture holds ("" for any other texture).
  std::string PictureOf(platform::TextureId t) const {
    auto it = gfx.textures.find(t);
    if (it == gfx.textures.end()) return "";
    for (const Picture& p : kPictures) {
      if (it->second.w == p.w && it->second.h == p.h) return p.name;
    }
    return "";
  }
  // The picture draws since the last Clear, in order.
  std::vector<Draw> Draws() const {
    std::vector<Draw> out;
    for (const auto& r : gfx.Draws()) {
      std::string name = PictureOf(r.texture);
      if (name.empty()) continue;
      out.push_back({name, static_cast<int32_t>(r.src.x), static_cast<int32_t>(r.src.y),
                     static_cast<int32_t>(r.src.w), static_cast<int32_t>(r.src.h),
                     static_cast<int32_t>(r.dst.x), static_cast<int32_t>(r.dst.y), r.opacity});
    }
    return out;
  }
  std::vector<std::string> Pictures() const {
    std::vector<std::string> out;
    for (const Draw& d : Draws()) out.push_back(d.picture);
    return out;
  }
  void Clear() {
    gfx.log.clear();
    sound.runs.clear();
  }
  // The sound ids played since the last Clear, in order.
  std::vector<int32_t> Sounds() {
    std::vector<int32_t> out;
    for (platform::PlayerId id : sound.runs) {
      const platform::SilentAudio::Player* p = sound.Find(id);
      if (p == nullptr) continue;
      size_t slash = p->path.rfind("/s");
      if (slash != std::string::npos) out.push_back(std::stoi(p->path.substr(slash + 2)));
    }
    return out;
  }
};

}  // namespace rig
