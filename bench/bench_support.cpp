// The copy of the demo data.
#include "bench/bench_support.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ctime>

#include "base/codec.h"
#include "engine/core.h"

namespace bench {

DemoDataCopy::DemoDataCopy(const std::string& programFolder) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vorla-bench-XXXXXX").string();
  if (mkdtemp(tmpl.data())) work = tmpl;
  std::error_code ec;
  for (const char* folder : {"data", "dev"}) {
    // The folder name is appended as plain text, so programFolder has to end with a separator:
    // "/x/" gives "/x/data".
    std::filesystem::path from = programFolder + folder;
    std::filesystem::create_directories(work / folder, ec);
    if (std::filesystem::is_directory(from)) {
      std::filesystem::copy(from, work / folder, std::filesystem::copy_options::recursive, ec);
    }
  }
}

DemoDataCopy::~DemoDataCopy() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!work.empty()) std::filesystem::remove_all(work, ec);
}

std::vector<std::string> FilesHolding(const std::vector<std::vector<uint8_t>>& pictures,
                                      const std::vector<std::string>& folders) {
  std::vector<std::string> out;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> candidates;
  std::error_code ec;
  for (const std::string& folder : folders) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".png") continue;
      std::vector<uint8_t> bytes;
      if (codec::ReadFile(e.path().string(), bytes))
        candidates.emplace_back(e.path().string(), std::move(bytes));
    }
  }
  // The first equal file wins and a picture without one adds nothing: pictures {A, B, A} with only
  // A on disk give A's path twice.
  for (const auto& p : pictures) {
    for (const auto& [path, bytes] : candidates) {
      if (bytes == p) {
        out.push_back(path);
        break;
      }
    }
  }
  return out;
}

int64_t DecodeWithSdlImage(void* renderer, const std::vector<std::string>& files) {
  auto* r = static_cast<SDL_Renderer*>(renderer);
  std::vector<SDL_Texture*> textures;
  int64_t pixels = 0;
  for (const std::string& f : files) {
    std::vector<uint8_t> bytes;
    if (!codec::ReadFile(f, bytes)) continue;
    // The stream only points into bytes, which has to live until the decode ends; the 1 passed
    // next makes IMG_Load_RW close the stream, even when decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) continue;
    textures.push_back(SDL_CreateTextureFromSurface(r, s));
    pixels += int64_t{s->w} * s->h;
    SDL_FreeSurface(s);
  }
  // Destroyed only after the last file, so the textures exist together; a failed creation left a
  // null, though its pixels were counted.
  for (SDL_Texture* t : textures) {
    if (t) SDL_DestroyTexture(t);
  }
  return pixels;
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void InstallHeadlessOnDemoData(std::unique_ptr<NotingGraphics>& gfx) {
  // The 0 keeps a driver already chosen in the environment; both are set before SDL starts video
  // and audio.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Services services = platform::SdlServices();
  core::dataFolder = services.system->ExecutableFolder() + "data/";
  core::devFolder = services.system->ExecutableFolder() + "dev/";
  services.window = platform::OpenTestWindow(804, 615);
  gfx = std::make_unique<NotingGraphics>(services.graphics);
  // The services borrow the wrapper; gfx keeps ownership, so the caller has to hold it while they
  // draw.
  services.graphics = gfx.get();
  platform::Install(services);
}

std::unique_ptr<EngineD2D> SoftwareRendererWithAssets() {
  auto engine = std::make_unique<EngineD2D>();
  // Borrowed only: the returned pointer owns the engine, so the caller keeps it alive while
  // core::engine is in use.
  core::engine = engine.get();
  uint8_t type = 1;  // the software renderer
  engine->Init(type);
  engine->Resize();
  engine->LoadAssets();
  return engine;
}

}  // namespace bench
