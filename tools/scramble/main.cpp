// Scrambles a file into the game's scrambled form: a ".txt" text into ".inf",
// a ".png" picture into ".epg" (the same transformation undoes it).
//
//   scramble INPUT OUTPUT
#include <cstdio>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/engine_loader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scramble INPUT OUTPUT   (a .txt into .inf, a .png into .epg)\n");
    return 2;
  }
  std::vector<uint8_t> bytes;
  if (!codec::ReadFile(argv[1], bytes)) {
    std::fprintf(stderr, "scramble: cannot read %s\n", argv[1]);
    return 1;
  }
  EngineLoader::Unscramble(bytes);
  if (!codec::WriteFileAtomic(argv[2], bytes)) {
    std::fprintf(stderr, "scramble: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
