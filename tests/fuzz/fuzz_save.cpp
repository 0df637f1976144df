// The save file: whatever decodes can be written back, and every character
// it holds can be prepared and sized for play without leaving an array's
// bounds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core.h"
#include "world/login.h"
#include "world/world.h"

// The data folder holds no save to start from, so the first corpus folder
// gets one: two characters that use every growable array.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::filesystem::path dir = (*argv)[i];
    if ((*argv)[i][0] == '-' || !std::filesystem::is_directory(dir)) continue;
    auto slots = std::make_unique<std::array<Character, 8>>();
    for (size_t n : {2, 5}) {
      Character& c = (*slots)[n];
      c.name = "Seed";
      c.level = 3;
      c.nameGlyphs.glyphs.Allocate(1, 4);
      c.nameGlyphs.upperGlyphs.Allocate(1, 4);
      c.visited.Allocate(1, 2);
      c.visited[2].areas.Allocate(1, 5);
      c.questStates.Allocate(0, 3);
      c.trackers.Allocate(1, 1);
      c.killCounts.Allocate(0, 4);
      c.skills[0].name = ByteText::FromString("Cut");
    }
    const std::vector<uint8_t> seed = login::EncodeSave(*slots, SharedSave{});
    std::ofstream(dir / "seed.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    break;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    core::dataFolder = "/nonexistent/";
    core::devFolder = "/nonexistent/";
    // Three worlds of a few areas, as a demo's table would name them.
    world::worlds.Allocate(0, 3);
    for (int32_t w = 1; w <= 3; ++w) {
      world::worlds[w].areaCount = static_cast<uint8_t>(4 * w);
      world::worlds[w].areas.Allocate(1, 4 * w);
    }
    return true;
  }();
  (void)once;
  const std::vector<uint8_t> bytes(data, data + size);
  auto slots = std::make_unique<std::array<Character, 8>>();
  SharedSave shared;
  if (!login::DecodeSave(bytes, *slots, shared, nullptr)) return 0;
  std::string error;
  if (login::EncodeSave(*slots, shared, &error).empty()) __builtin_trap();
  for (int32_t i = 1; i <= 6; ++i) {
    login::characters[static_cast<size_t>(i)] = (*slots)[static_cast<size_t>(i)];
    login::currentCharacter = i;
    login::PrepareCharacter();
    world::SizeVisitedFlags();
  }
  // What the game grew must still fit the save.
  if (login::EncodeSave(login::characters, shared, &error).empty()) __builtin_trap();
  return 0;
}
