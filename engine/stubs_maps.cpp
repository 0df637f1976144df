// Temporary bodies of engine routines the maps branch calls before they land
// on main.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "engine/stubs_maps.h"

namespace EngineLoader {
bool FileExists(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return f.good();
}
int32_t LoadTextAsset(const std::string& name, std::vector<uint8_t>& bytes, bool quiet) {
  std::string rel = name;
  for (char& c : rel)
    if (c == '\\') c = '/';
  for (const std::string& folder : {core::dataFolder, core::devFolder}) {
    std::ifstream f(folder + rel + ".txt", std::ios::binary);
    if (!f) continue;
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return static_cast<int32_t>(bytes.size());
  }
  bytes.clear();
  if (!quiet) core::CriticalMessage("txt/inf file not found: " + name);
  return 0;
}
}  // namespace EngineLoader

namespace itemManager {
UiTables uiTables;
codec::GrowArray<BitmapFont> fonts;
}  // namespace itemManager

namespace d2d {
void DrawText(int32_t, const std::string&, int32_t, int32_t) {}
void DrawWrappedOutlinedText(int32_t, const std::string&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void DrawBannerText(const std::string&, int32_t, int32_t, float&) {}
}  // namespace d2d

namespace mainForm {
void Form_Refresh() {}
}  // namespace mainForm

namespace core {
void SetScreen(int32_t n) {
  if (n < 90) screen = n;
}
void CriticalMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
}  // namespace core

EngineD2D::EngineD2D() : state_(nullptr) {}
EngineD2D::~EngineD2D() = default;
void EngineD2D::RGB(int32_t, int32_t, int32_t) {}
void EngineD2D::brushalpha(int32_t, float) {}
void EngineD2D::FillRectangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void EngineD2D::Render(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, float) {}
void EngineD2D::Shake(int32_t) {}
void EngineD2D::mouse() {}
void EngineD2D::Remove(int32_t) {}
// Reads only the size from the picture's header.
int32_t EngineD2D::LoadImage(const std::string& Filename, int16_t, int32_t Index, int32_t& width, int32_t& Height) {
  static int32_t next = 9;
  width = 0;
  Height = 0;
  std::string rel = Filename;
  for (char& c : rel)
    if (c == '\\') c = '/';
  for (const std::string& folder : {core::dataFolder, core::devFolder}) {
    std::ifstream f(folder + rel + ".png", std::ios::binary);
    if (!f) continue;
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    Height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    break;
  }
  return Index == 0 ? next++ : Index;
}

directshow::directshow() : state_(nullptr) {}
directshow::~directshow() = default;
void directshow::music(const std::string& Bgm) { mapMusic = Bgm; }
void directshow::PlaySound(int32_t) {}
