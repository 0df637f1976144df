// sound: synthesises one sound or music recipe of content/audio and encodes
// it as MP3 with lame.
//
//   sound --lame PATH RECIPE.txt OUT.mp3
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/codec.h"
#include "tools/contentc/source_text.h"
#include "tools/sound/synth.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs a program with arguments and waits; true when it exits with 0.
bool RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int Run(int argc, char** argv) {
  std::string lame = "lame";
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--lame" && i + 1 < argc)
      lame = argv[++i];
    else
      files.push_back(a);
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "usage: sound [--lame PATH] RECIPE.txt OUT.mp3\n");
    return 2;
  }
  const std::string& recipe = files[0];
  const std::string& out = files[1];
  sound::Piece piece = sound::ParsePiece(content::ParseSourceFile(recipe));
  if (piece.name != fs::path(recipe).stem().string())
    throw content::SourceError(recipe + ": the piece is named \"" + piece.name +
                               "\"; it must be named after its file");

  fs::create_directories(fs::path(out).parent_path());
  std::string wav = out + ".wav.tmp", mp3 = out + ".tmp";
  if (!codec::WriteFileAtomic(wav, sound::EncodeWav(sound::Render(piece))))
    throw content::SourceError(wav + ": cannot be written");
  // Mono; music at a higher bit rate than the short effects. No tags, so the
  // bytes depend on the recipe alone.
  std::string bitrate = piece.kind == "music" ? "96" : "64";
  bool ok = RunProgram({lame, "--quiet", "--noreplaygain", "-m", "m", "-b", bitrate, wav, mp3});
  fs::remove(wav);
  if (!ok) {
    fs::remove(mp3);
    throw content::SourceError(recipe + ": lame failed");
  }
  fs::rename(mp3, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
