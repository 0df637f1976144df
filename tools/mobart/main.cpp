// The mob sheet generator: reads the compiled mob file and draws "mob\NAME"
// for every picture name the templates use. A sheet whose bytes did not
// change is left alone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "sheets.h"
#include "tools/artkit/png.h"
#include "world/mob.h"

// Exit codes: 2 for missing arguments, 1 when the mob file or a sheet fails, 0 when each sheet is
// written or already up to date.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mobart MOB_FILE DATA_FOLDER [STAMP_FILE]\n");
    return 2;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  // ReadFile gets no error string, so an empty `error` below means the file could not be read,
  // while a decode failure can bring its own message.
  if (!codec::ReadFile(argv[1], bytes) || !mob::DecodeMobFile(bytes, error)) {
    std::fprintf(stderr, "mobart: %s: %s\n", argv[1], error.empty() ? "cannot be read" : error.c_str());
    return 1;
  }
  std::map<std::string, std::vector<const mob::MobTemplate*>> pictures;
  // Template slots count from 1. Templates that share a picture name are gathered under one key,
  // so their sheet is drawn once, for all of them together.
  for (int32_t i = 1; i <= mob::templateCount; ++i) {
    pictures[mob::GetMobSpriteName(mob::templates[i].name)].push_back(&mob::templates[i]);
  }
  int failures = 0;
  for (const auto& [name, users] : pictures) {
    const std::string path = std::string(argv[2]) + "/mob/" + name + ".png";
    const std::string temp = path + ".new";
    if (!mobart::DrawSheet(name, users).Save(temp, error)) {
      std::fprintf(stderr, "mobart: %s\n", error.c_str());
      ++failures;
      continue;
    }
    if (!artkit::ReplaceIfChanged(temp, path)) {
      std::fprintf(stderr, "mobart: cannot replace %s\n", path.c_str());
      ++failures;
    }
  }
  // The stamp is written only after a run without failures; a failed sheet does not stop the
  // others, but it withholds the stamp.
  if (failures == 0 && argc > 3) {
    std::filesystem::create_directories(std::filesystem::path(argv[3]).parent_path());
    std::ofstream(argv[3]) << "mob sheets drawn\n";
  }
  return failures == 0 ? 0 : 1;
}
