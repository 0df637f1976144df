// Temporary bodies for engine routines that are being built elsewhere (asset
// access, the renderer, audio, text and widgets, the screen switch); removed
// as the real code lands. The placeholder renderer records what it is asked.
#include "engine/stubs_title.h"

#include <cstdio>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"

namespace stubs_title {
std::vector<DrawCall> draws;
std::vector<std::string> loaded;
std::vector<int32_t> removed;
std::vector<int32_t> sounds;
std::vector<std::string> mapRequests;
}  // namespace stubs_title

namespace EngineLoader {

std::string ResolvePath(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return {};
  std::fclose(f);
  return p;
}

bool FileExists(const std::string& path) { return !ResolvePath(path).empty(); }

std::string PathForWriting(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return p;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::string p = ResolvePath(path);
  return !p.empty() && codec::ReadFile(p, bytes);
}

}  // namespace EngineLoader

namespace itemManager {
UiTables uiTables;
codec::GrowArray<BitmapFont> fonts;
}  // namespace itemManager

namespace d2d {
void DrawText(int32_t, const std::string&, int32_t, int32_t) {}
int32_t MeasureText(int32_t, const std::string& text) { return static_cast<int32_t>(text.size()) * 6; }
void DrawTextCentered(int32_t, const std::string&, int32_t, int32_t) {}
void DrawTextAtRow(int32_t, const std::string&, int32_t, int32_t, int32_t) {}
void DrawByteText(int32_t, const ByteText&, int32_t, int32_t) {}
void DrawNameTag(const std::string&, int32_t, int32_t, int32_t) {}
void EditTextField(int32_t, std::string& text, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  int16_t key = core::lastKey;
  core::lastKey = 0;
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else if (key > 32 && key <= 126) {
    text.push_back(static_cast<char>(key));
  } else if (key == 32 && !text.empty()) {
    text.push_back(' ');
  }
}
}  // namespace d2d

namespace core {
void SetScreen(int32_t n) {
  if (n < 97) screen = n;
  if (n == 97) loopCode = 200;
}
void CriticalMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
}  // namespace core

EngineD2D::EngineD2D() : state_(nullptr) {}
EngineD2D::~EngineD2D() = default;

void EngineD2D::Render(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                       float Opacity) {
  stubs_title::draws.push_back({Index, x, y, sx, sy, sw, sh, Opacity});
}

void EngineD2D::RenderSize(int32_t Index, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                           float Opacity, float, int32_t) {
  stubs_title::draws.push_back({Index, x, y, sx, sy, sw, sh, Opacity});
}

int32_t EngineD2D::LoadImage(const std::string& Filename, int16_t, int32_t Index, int32_t& width,
                             int32_t& Height) {
  stubs_title::loaded.push_back(Filename);
  width = 0;
  Height = 0;
  return Index != 0 ? Index : 8 + static_cast<int32_t>(stubs_title::loaded.size());
}

void EngineD2D::Remove(int32_t Index) { stubs_title::removed.push_back(Index); }

directshow::directshow() : state_(nullptr) {}
directshow::~directshow() = default;
void directshow::PlaySound(int32_t Id) { stubs_title::sounds.push_back(Id); }
