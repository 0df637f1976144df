// The story table and its file "ui\ui_story<class>.dat": loading in one go
// or in chunks while the loading fade runs, the page repair after a load, and
// saving with three backups. A damaged file is moved aside and the game goes
// on with an empty table.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"

namespace npc {

GrowArray<Npc> npcs;
int16_t npcCount = 0;
GrowArray<StoryExtra> storyExtras;
int16_t storyExtraCount = 0;
bool storyDirty = false;
int32_t storyLoaded = 0;
void (*enterGame)() = &login::EnterGame;

namespace {

// Up to this many records are read in one go; from here on the load is
// spread over the frames of the loading fade.
constexpr int32_t kChunkedFrom = 100;
constexpr int32_t kChunkSize = 6;
constexpr int16_t kStoryLoadingFade = map::Fade::LoadingStory;

// The file being read by a chunked load, and where the reader stands.
struct PendingLoad {
  std::vector<uint8_t> bytes;
  std::unique_ptr<codec::Reader> reader;
  std::string path;
  int32_t count = 0;
};
PendingLoad pending;

void EmptyTable() {
  npcs.Allocate(0, 0);
  npcCount = 0;
  storyExtras.Free();
  storyExtraCount = 0;
}

// The table is left empty, the file kept aside, and the reason reported.
void RejectFile(const std::string& path, const std::string& error, size_t offset) {
  std::string kept = codec::MoveAside(path);
  std::string name = std::filesystem::path(path).filename().string();
  if (kept.empty()) {
    core::Warn(name + ": " + error + " at byte " + std::to_string(offset) +
               "; the file could not be moved aside");
  } else {
    core::Warn(name + ": " + error + " at byte " + std::to_string(offset) + "; the file is kept as " + kept +
               " and the game goes on without NPCs");
  }
  EmptyTable();
}

// Reads record n (already sized) from the pending reader; false on damage.
bool ReadRecord(int32_t n) {
  Npc& rec = npcs[n];
  rec = Npc{};
  (*pending.reader)(rec);
  return pending.reader->ok();
}

// Ends a load: the tail, then the game entry, exactly once.
void FinishLoad() {
  ReadStoryTail();
  map::fadeState = map::Fade::None;
  enterGame();
  storyDirty = false;
}

std::string DataPath(const std::string& name) {
  std::string found = EngineLoader::PathForWriting(core::dataFolder + name);
  if (!found.empty()) return found;
  std::string plain = name;
  for (char& c : plain) {
    if (c == '\\') c = '/';
  }
  return core::dataFolder + plain;
}

int32_t CurrentClass() {
  return login::Current().classIndex;
}

}  // namespace

std::string StoryFileName(int32_t classIndex, const std::string& suffix) {
  return "ui\\ui_story" + std::to_string(classIndex) + suffix;
}

Npc* NpcAt(int32_t n) {
  if (n < 1 || n > npcCount) return nullptr;
  return npcs.Get(n);
}

int32_t OwnerOf(int32_t n) {
  const Npc* rec = NpcAt(n);
  if (!rec) return 0;
  if (rec->entryCount >= 0) return n;
  // A linked copy names the NPC whose entries it offers; a link outside the
  // table offers nothing.
  int32_t owner = -rec->entryCount;
  const Npc* o = NpcAt(owner);
  return o && o->entryCount >= 0 ? owner : 0;
}

int32_t EntryCountOf(int32_t owner) {
  const Npc* rec = NpcAt(owner);
  if (!rec || rec->entryCount <= 0 || !rec->entries.allocated()) return 0;
  return std::min<int32_t>(rec->entryCount, rec->entries.upper());
}

Entry* EntryOf(int32_t owner, int32_t e) {
  if (e < 1 || e > EntryCountOf(owner)) return nullptr;
  return npcs[owner].entries.Get(e);
}

void Reset() {
  EmptyTable();
  storyDirty = false;
  storyLoaded = 0;
  pending = PendingLoad{};
  placements.assign(1, Placement{});
  placementCount = 0;
  lastHoveredPlacement = tagPlacement = hoveredEntry = 0;
  tagTimer = 0;
  editorPage = editorNpc = 0;
  ResetEditor();
  talkNpc = talkEntry = 0;
  hoveredControl = pressedControl = 0;
  historyPage = historyStart = 0;
  ClearSpecialMaps();
  avatar = JumpAvatar{};
  puzzleQuest = 0;
  ResetShop();
  ResetGachapon();
  ResetItemSources();
}

void LoadStory() {
  UnloadMapNpcs();
  ResetItemSources();
  npcCount = 0;
  pending = PendingLoad{};
  storyLoaded = 0;
  std::string path = DataPath(StoryFileName(CurrentClass(), ".dat"));
  if (!EngineLoader::FileExists(path)) {
    EmptyTable();
    enterGame();
    storyDirty = false;
    return;
  }
  pending.path = path;
  if (!codec::ReadFile(path, pending.bytes)) {
    RejectFile(path, "the file cannot be read", 0);
    enterGame();
    storyDirty = false;
    return;
  }
  pending.reader = std::make_unique<codec::Reader>(pending.bytes);
  int16_t count = 0;
  (*pending.reader)(count);
  if (!pending.reader->ok() || count < 0) {
    RejectFile(path, pending.reader->ok() ? "a negative NPC count" : pending.reader->error(),
               pending.reader->offset());
    pending = PendingLoad{};
    enterGame();
    storyDirty = false;
    return;
  }
  pending.count = count;
  npcs.Allocate(0, count);
  storyExtras.Free();
  storyExtraCount = 0;
  if (count >= kChunkedFrom) {
    map::fadeState = kStoryLoadingFade;
    LoadStoryChunk();
    storyDirty = false;
    return;
  }
  for (int32_t n = 1; n <= count; ++n) {
    if (!ReadRecord(n)) {
      RejectFile(path, pending.reader->error(), pending.reader->offset());
      pending = PendingLoad{};
      enterGame();
      storyDirty = false;
      return;
    }
  }
  npcCount = count;
  storyLoaded = 0;
  FinishLoad();
}

void LoadStoryChunk() {
  if (!pending.reader || storyLoaded >= pending.count || map::fadeState != kStoryLoadingFade) return;
  for (int32_t i = 0; i < kChunkSize && storyLoaded < pending.count; ++i) {
    if (!ReadRecord(storyLoaded + 1)) {
      RejectFile(pending.path, pending.reader->error(), pending.reader->offset());
      pending = PendingLoad{};
      storyLoaded = 0;
      map::fadeState = map::Fade::None;
      enterGame();
      storyDirty = false;
      return;
    }
    ++storyLoaded;
    npcCount = static_cast<int16_t>(storyLoaded);
  }
  if (storyLoaded >= pending.count) {
    storyLoaded = 0;
    FinishLoad();
  }
}

void ReadStoryTail() {
  if (!pending.reader) return;
  codec::Reader& r = *pending.reader;
  int16_t count2 = 0;
  r(count2);
  // The tail is read by nothing else, so a short or damaged tail costs only
  // the tail: the NPCs already read stay.
  if (r.ok() && count2 > 0) {
    storyExtras.Allocate(1, count2);
    for (auto& e : storyExtras) {
      r(e);
      if (!r.ok()) break;
    }
  }
  if (!r.ok()) {
    core::Warn(std::filesystem::path(pending.path).filename().string() +
               ": the second table is damaged at byte " + std::to_string(r.offset()) + " (" + r.error() +
               "); it is left empty");
    storyExtras.Free();
    count2 = 0;
  }
  storyExtraCount = count2 > 0 ? count2 : 0;
  pending = PendingLoad{};
}

void DrawStoryLoadProgress() {
  if (storyLoaded <= 0 || pending.count <= 0) return;
  int32_t cell = static_cast<int32_t>(std::trunc(float(storyLoaded) / float(pending.count) * 20));
  core::engine->Render(1, 360, 258, cell * 81, 1131, 81, 81, 1);
}

void RepairEntryPages() {
  for (int32_t n = 1; n <= npcCount; ++n) {
    Npc& rec = npcs[n];
    for (int32_t e = 1; e <= rec.entryCount; ++e) {
      Entry* entry = rec.entries.Get(e);
      if (!entry || !entry->document.pages.allocated()) continue;
      for (Page& page : entry->document.pages) {
        int32_t cmds = std::min<int32_t>(page.sceneCommandCount, page.sceneCommands.upper());
        for (int32_t k = 1; k <= cmds; ++k) {
          PageCommand& c = page.sceneCommands[k];
          if (c.kind == SceneKind::Effect && (!c.params.allocated() || c.params.upper() < 1)) {
            c.params.Allocate(0, 1);
          }
        }
      }
    }
  }
}

std::vector<uint8_t> EncodeStory() {
  codec::Writer w;
  int16_t count = npcCount;
  w(count);
  for (int32_t n = 1; n <= npcCount; ++n) w(npcs[n]);
  int16_t count2 = storyExtraCount;
  w(count2);
  for (int32_t n = 1; n <= storyExtraCount; ++n) w(storyExtras[n]);
  return std::move(w.bytes);
}

bool DecodeStory(const std::vector<uint8_t>& bytes, std::string* error) {
  codec::Reader r(bytes);
  int16_t count = 0;
  r(count);
  if (r.ok() && count < 0) r.Fail("a negative NPC count");
  GrowArray<Npc> table;
  if (r.ok()) table.Allocate(0, count);
  for (int32_t n = 1; r.ok() && n <= count; ++n) r(table[n]);
  int16_t count2 = 0;
  r(count2);
  GrowArray<StoryExtra> extras;
  if (r.ok() && count2 > 0) {
    extras.Allocate(1, count2);
    for (auto& e : extras) r(e);
  }
  if (!r.ok()) {
    if (error) *error = r.error() + " at byte " + std::to_string(r.offset());
    return false;
  }
  npcs = std::move(table);
  npcCount = count;
  storyExtras = std::move(extras);
  storyExtraCount = count2 > 0 ? count2 : 0;
  return true;
}

void RotateStoryBackup(const std::string& oldName, const std::string& newName) {
  std::string from = DataPath(oldName);
  if (!EngineLoader::FileExists(from)) return;
  std::string to = DataPath(newName);
  std::error_code ec;
  if (std::filesystem::exists(to, ec)) std::filesystem::remove(to, ec);
  std::filesystem::rename(from, to, ec);
}

bool SaveStory() {
  if (!storyDirty) return true;
  int32_t cls = CurrentClass();
  std::string path = DataPath(StoryFileName(cls, ".dat"));
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // The new file is written whole first; only then are the backups shifted
  // and the file put in place, so a failed write leaves every old file.
  bool written = codec::WriteFileAtomic(path, EncodeStory(), [cls] {
    RotateStoryBackup(StoryFileName(cls, ".backup.2"), StoryFileName(cls, ".backup.3"));
    RotateStoryBackup(StoryFileName(cls, ".backup.1"), StoryFileName(cls, ".backup.2"));
    RotateStoryBackup(StoryFileName(cls, ".dat"), StoryFileName(cls, ".backup.1"));
  });
  if (!written) {
    core::Warn(StoryFileName(cls, ".dat") + ": the story could not be written; it stays marked for saving");
    return false;
  }
  storyDirty = false;
  return true;
}

}  // namespace npc
