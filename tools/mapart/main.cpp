// The map picture generator: draws every picture of the demo maps, their
// layer objects and the world maps into the data folder. A picture whose
// bytes did not change is left alone, so a build rewrites only what changed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenes.h"
#include "tools/artkit/png.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mapart DATA_FOLDER [STAMP_FILE]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string stamp = argc > 2 ? argv[2] : "";
  int failures = 0;
  for (const mapart::PictureJob& job : mapart::AllPictures()) {
    std::string rel = job.name;
    for (char& c : rel)
      if (c == '\\') c = '/';
    const std::string path = out + "/" + rel + ".png";
    const std::string temp = path + ".new";
    std::string error;
    if (!job.draw().Save(temp, error)) {
      std::fprintf(stderr, "mapart: %s\n", error.c_str());
      ++failures;
      continue;
    }
    if (!artkit::ReplaceIfChanged(temp, path)) {
      std::fprintf(stderr, "mapart: cannot replace %s\n", path.c_str());
      ++failures;
    }
  }
  if (failures == 0 && !stamp.empty()) {
    std::filesystem::create_directories(std::filesystem::path(stamp).parent_path());
    std::ofstream(stamp) << "map pictures drawn\n";
  }
  return failures == 0 ? 0 : 1;
}
