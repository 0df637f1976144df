// The art generator: draws the atlas pictures, the title-bar picture and the
// bitmap fonts of the demo content, and writes the font metrics and the
// item-icon positions that the content compiler puts into the table file.
//
//   art --content DIR --fonts DIR --data DIR --gen DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/art/generate.h"
#include "tools/art/png_io.h"

static void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

int main(int argc, char** argv) {
  std::string content, fonts = "/usr/share/fonts/truetype/dejavu", data, gen;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (key == "--content")
      content = argv[i + 1];
    else if (key == "--fonts")
      fonts = argv[i + 1];
    else if (key == "--data")
      data = argv[i + 1];
    else if (key == "--gen")
      gen = argv[i + 1];
  }
  if (content.empty() || data.empty() || gen.empty()) {
    std::fprintf(stderr, "usage: art --content DIR [--fonts DIR] --data DIR --gen DIR\n");
    return 2;
  }
  try {
    art::ArtSources sources = art::LoadArtSources(content);
    art::ArtResult result = art::DrawArt(sources, fonts);
    std::filesystem::create_directories(data + "/ui");
    std::filesystem::create_directories(gen);
    for (const auto& [name, canvas] : result.pictures) art::SavePng(canvas, data + "/ui/" + name);
    WriteText(gen + "/font_metrics.txt", result.fontMetrics);
    WriteText(gen + "/icon_positions.txt", result.iconPositions);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return 1;
  }
  return 0;
}
