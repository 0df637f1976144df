// The portrait and event-picture lists of the dialogue scenes, read from
// "ui\ui_sd.dat" at start-up, merged with the developer lists "sd\sd.txt" and
// "sd\event.txt", and written back at exit when the merge changed them.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/codec.h"
#include "base/text_lines.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "story/d2d_scenes.h"

namespace d2d {

SceneImageLists sceneImages;
bool sceneImagesDirty = false;

namespace {

constexpr int32_t kHighestNumber = 32767;

std::string ListPath() {
  std::string found = EngineLoader::PathForWriting(core::dataFolder + "ui\\ui_sd.dat");
  return found.empty() ? core::dataFolder + "ui/ui_sd.dat" : found;
}

// A whole number, or false when the text is not one.
bool WholeNumber(const std::string& s, int32_t& v) {
  size_t i = 0;
  bool negative = i < s.size() && s[i] == '-';
  if (negative) ++i;
  if (i >= s.size() || s.size() - i > 6) return false;
  int32_t n = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    n = n * 10 + (s[i] - '0');
  }
  v = negative ? -n : n;
  return true;
}

// Feeds every line of a developer list to `take` (number, fields after it);
// lines with too few fields, a number that is not one or outside 1..32767
// are skipped.
template <class F>
void MergeList(const std::string& path, int32_t values, F take) {
  std::vector<uint8_t> bytes;
  if (!EngineLoader::ReadWholeFile(path, bytes)) return;
  // A last line without its line end counts too.
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes.push_back('\n');
  textlines::ForEachLine(
      std::span<const uint8_t>(bytes), textlines::kMapRules, [&](const textlines::Line& l) {
        int32_t number = 0;
        if (l.valueCount < values || !WholeNumber(l.keyword, number) || number < 1 || number > kHighestNumber)
          return;
        take(number, l);
      });
}

}  // namespace

const Portrait* PortraitAt(int32_t n) {
  if (n < 1 || n > sceneImages.portraitCount) return nullptr;
  return sceneImages.portraits.Get(n);
}

const std::string* EventPictureAt(int32_t n) {
  if (n < 1 || n > sceneImages.eventCount) return nullptr;
  return sceneImages.events.Get(n);
}

void SetPortrait(int32_t number, const std::string& name, int32_t anchor) {
  if (number < 1 || number > kHighestNumber) return;
  if (number > sceneImages.portraitCount) sceneImages.portraitCount = static_cast<int16_t>(number);
  if (!sceneImages.portraits.Has(number)) sceneImages.portraits.EnsureIndex(number, 1);
  Portrait& p = sceneImages.portraits[number];
  if (p.name != name || p.anchor != anchor) {
    p.name = name;
    p.anchor = static_cast<int16_t>(anchor);
    sceneImagesDirty = true;
  }
}

void SetEventPicture(int32_t number, const std::string& name) {
  if (number < 1 || number > kHighestNumber) return;
  if (number > sceneImages.eventCount) sceneImages.eventCount = static_cast<int16_t>(number);
  if (!sceneImages.events.Has(number)) sceneImages.events.EnsureIndex(number, 1);
  std::string& e = sceneImages.events[number];
  if (e != name) {
    e = name;
    sceneImagesDirty = true;
  }
}

void LoadSceneImageLists() {
  sceneImagesDirty = false;
  sceneImages = SceneImageLists{};
  std::string path = ListPath();
  if (EngineLoader::FileExists(path)) {
    std::vector<uint8_t> bytes;
    SceneImageLists read;
    bool ok = codec::ReadFile(path, bytes);
    if (ok) {
      codec::Reader reader(bytes);
      reader(read);
      if (!reader.ok()) {
        core::Warn("ui\\ui_sd.dat: " + reader.error() + " at byte " + std::to_string(reader.offset()) +
                   "; the picture lists start empty");
        ok = false;
      }
    } else {
      core::Warn("ui\\ui_sd.dat: the file cannot be read; the picture lists start empty");
    }
    if (ok) {
      // A count beyond its array is held to the array.
      read.portraitCount =
          static_cast<int16_t>(std::max(0, std::min<int32_t>(read.portraitCount, read.portraits.upper())));
      read.eventCount =
          static_cast<int16_t>(std::max(0, std::min<int32_t>(read.eventCount, read.events.upper())));
      sceneImages = std::move(read);
    }
  }
  std::string sd = EngineLoader::ResolvePath(core::devFolder + "sd\\sd.txt");
  if (!sd.empty()) {
    MergeList(sd, 2, [](int32_t n, const textlines::Line& l) {
      int32_t anchor = 0;
      if (WholeNumber(l.Text(1), anchor)) SetPortrait(n, l.Text(0), anchor);
    });
  }
  std::string ev = EngineLoader::ResolvePath(core::devFolder + "sd\\event.txt");
  if (!ev.empty())
    MergeList(ev, 1, [](int32_t n, const textlines::Line& l) { SetEventPicture(n, l.Text(0)); });
}

void SaveSceneImageLists() {
  if (!sceneImagesDirty) return;
  std::string path = ListPath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (codec::WriteFileAtomic(path, codec::Encode(sceneImages))) {
    sceneImagesDirty = false;
  } else {
    core::Warn("ui\\ui_sd.dat: the picture lists could not be written");
  }
}

}  // namespace d2d
