// The NPC sprite catalog of developer mode (every sheet of the data folder's
// "npc" folder with its frame size and the NPCs that use it), and the
// editor's operations on whole NPCs: creating, deleting and redefining them,
// and the NPC list of the link page.
#include <algorithm>
#include <cctype>

#include "base/round.h"
#include "base/text_lines.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/world.h"

namespace npc {

// Keeps the catalog of NPC picture sheets and changes whole NPC records for the editor.
// ScanNpcSprites empties the catalog, the row list and the NPCs, then fills the catalog in
// developer mode; IndexNpcsBySprite works out who uses each sheet and runs again after a creation
// or a deletion. Creating an NPC yields an index, appends a placement and ends in AfterCreation,
// while deleting one closes the gap and renumbers the references. Sheets and NPCs count from 1, so
// index 0 means none.
std::vector<CatalogSprite> spriteCatalog(1);
int16_t spriteCatalogCount = 0;
std::vector<EditorNpcRow> editorNpcList(1);
int16_t editorNpcListCount = 0;

namespace {

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The frame size from the first line of a chibidata text: "Size=W,H,...".
void ReadFrameSize(const std::string& name, CatalogSprite& s) {
  const std::string path = core::devFolder + "chibidata\\" + name + ".txt";
  std::vector<uint8_t> bytes;
  // Leaving early, here or further down, keeps the frame size the sprite already had.
  if (!EngineLoader::FileExists(path) || !EngineLoader::ReadWholeFile(path, bytes)) return;
  const auto end = std::find_if(bytes.begin(), bytes.end(), [](uint8_t c) { return c == '\n' || c == '\r'; });
  const std::string first(bytes.begin(), end);
  if (first.size() < 6 || first.compare(0, 5, "Size=") != 0) return;
  const size_t comma = first.find(',');
  if (comma == std::string::npos) return;
  const size_t comma2 = first.find(',', comma + 1);
  s.frameWidth = static_cast<int16_t>(std::atoi(first.substr(5, comma - 5).c_str()));
  // "Size=64,80,2" gives 64 and 80. Without a second comma comma2 is npos, and substr cuts the
  // oversized count at the end of the line, so "Size=64,80" reads the same.
  s.frameHeight = static_cast<int16_t>(std::atoi(first.substr(comma + 1, comma2 - comma - 1).c_str()));
}

// The hasSprite test keeps out a rectangle NPC whose typed name happens to equal a sheet's name.
bool Uses(const Npc& n, const CatalogSprite& s) {
  return n.look.hasSprite != 0 && !n.key.empty() && n.key == s.name;
}

// A new placement for NPC n on this map (owner: the linked NPC for a link).
Placement& AppendPlacement(int32_t n, int32_t link) {
  Placement p;
  p.npcIndex = static_cast<int16_t>(n);
  p.ownerNpc = static_cast<int16_t>(link < 0 ? -link : n);
  p.visible = -1;
  // Brings the vector to exactly placementCount + 1 elements, so the push lands at the new last
  // index: with a count of 2 it goes to [3] and the count becomes 3.
  placements.resize(static_cast<size_t>(placementCount) + 1);
  placements.push_back(p);
  ++placementCount;
  return placements.back();
}

void AfterCreation() {
  editorPage = 0;
  IndexNpcsBySprite();
  core::textFieldId = 0;
}

// A reference to NPC `deleted` is cleared, one above it moves down.
template <class T>
void Renumber(T& ref, int32_t deleted) {
  // With NPC 3 deleted, 3 becomes 0, 5 becomes 4 and 2 stays.
  if (ref == deleted)
    ref = 0;
  else if (ref > deleted)
    ref = static_cast<T>(ref - 1);
}

}  // namespace

void ScanNpcSprites() {
  // Placements name NPCs by index, so the map's NPCs are unloaded before the array is emptied
  // below.
  UnloadMapNpcs();
  spriteCatalog.assign(1, CatalogSprite{});
  spriteCatalogCount = 0;
  editorNpcList.assign(1, EditorNpcRow{});
  editorNpcListCount = 0;
  npcs.Allocate(0, 0);
  npcCount = 0;
  editorPage = 0;
  if (!core::developerMode) return;
  for (const std::string& file : EngineLoader::FilesInFolder(core::dataFolder + "npc", ".png")) {
    CatalogSprite s;
    s.name = Upper(file.substr(0, file.size() - 4));
    ReadFrameSize(s.name, s);
    spriteCatalog.push_back(std::move(s));
    ++spriteCatalogCount;
  }
}

void IndexNpcsBySprite() {
  for (int32_t i = 1; i <= spriteCatalogCount; ++i) {
    CatalogSprite& s = spriteCatalog[static_cast<size_t>(i)];
    // 6 means no NPC uses the sheet, 0 that only NPCs elsewhere do, 9 that at least one on the
    // current map does. A 9 stays, because a later user elsewhere only turns a 6 into 0.
    s.useFlag = 6;
    s.userCount = 0;
    s.users.Free();
    s.userMaps.Free();
    for (int32_t j = 1; j <= npcCount; ++j) {
      const Npc& n = npcs[j];
      if (!Uses(n, s)) continue;
      if (login::IsCurrentLocation(n.location.world, n.location.area, n.location.sub)) s.useFlag = 9;
      if (s.useFlag == 6) s.useFlag = 0;
      ++s.userCount;
      s.users.EnsureIndex(s.userCount);
      s.userMaps.EnsureIndex(s.userCount);
      s.users[s.userCount] = static_cast<int16_t>(j);
      std::string map = "?";
      world::ValidateLocation(n.location, map);
      s.userMaps[s.userCount] = map;
    }
  }
}

// The comparison is exact and catalog names are upper case, so a key with lower-case letters finds
// nothing and gives 0.
int32_t FindCatalogSprite(const Npc& n) {
  for (int32_t i = 1; i <= spriteCatalogCount; ++i) {
    if (spriteCatalog[static_cast<size_t>(i)].name == n.key) return i;
  }
  return 0;
}

// Row i describes NPC i, row 0 included, which is why the list has one element more than npcCount.
void BuildEditorNpcList() {
  editorNpcList.assign(static_cast<size_t>(npcCount) + 1, EditorNpcRow{});
  for (int32_t i = 0; i <= npcCount; ++i) {
    EditorNpcRow& row = editorNpcList[static_cast<size_t>(i)];
    row.npc = static_cast<int16_t>(i);
    const Npc* n = NpcAt(i);
    row.sprite = static_cast<int16_t>(n && n->look.hasSprite != 0 ? FindCatalogSprite(*n) : 0);
  }
  editorNpcListCount = npcCount;
}

// An empty key marks a free slot, and the lowest one is reused before the array grows. The caller
// must set a key before the next call, or that call can return the same slot.
int32_t AllocNpcSlot() {
  for (int32_t n = 1; n <= npcCount; ++n) {
    if (npcs[n].key.empty()) return n;
  }
  if (!npcs.allocated()) npcs.Allocate(0, 0);
  ++npcCount;
  npcs.EnsureIndex(npcCount, 0);
  npcs[npcCount] = Npc{};
  return npcCount;
}

void CreateRectangleNpc(int32_t link) {
  if (editorNewName.empty()) return;
  const int32_t n = AllocNpcSlot();
  Npc& rec = npcs[n];
  rec.key = editorNewName;
  rec.look.displayName = editorNewName;
  rec.location = login::Current().location;
  // Centres the 80 x 50 box in the 800 x 600 view: 400 - 80 / 2 = 360 and 300 - 50 / 2 = 275.
  rec.look.x = static_cast<float>(core::cameraX + 360);
  rec.look.y = static_cast<float>(core::cameraY + 275);
  rec.look.hasSprite = 0;
  rec.look.frameHeight = 50;
  rec.look.anchorY = 50;
  rec.look.hitWidth = 80;
  rec.look.hitHalfWidth = 40;
  rec.entryCount = static_cast<int16_t>(link);
  AppendPlacement(n, link);
  AfterCreation();
}

void CreateSpriteNpc(int32_t link) {
  if (editorSelection < 1 || editorSelection > spriteCatalogCount || editorNewName.empty()) return;
  const CatalogSprite& s = spriteCatalog[static_cast<size_t>(editorSelection)];
  // Also centred in the view: a 64 x 80 frame starts at camera + 368, camera + 260.
  const int32_t x = RoundHalfEven(core::cameraX + 400 - s.frameWidth / 2.0);
  const int32_t y = RoundHalfEven(core::cameraY + 300 - s.frameHeight / 2.0);
  const int32_t n = DefineNpc(s.name, x, y, 0, 0, 0);
  // Nothing has been appended yet, so a refused definition adds no placement.
  if (n == 0) return;
  Npc& rec = npcs[n];
  Placement& p = AppendPlacement(n, link);
  if (rec.look.hasSprite != 0) LoadPlacementSprite(rec, p);
  rec.look.displayName = editorNewName;
  rec.entryCount = static_cast<int16_t>(link);
  StartKeepAnimation(rec, p);
  AfterCreation();
}

void DeleteEditorNpc() {
  const int32_t d = editorNpc;
  if (d < 1 || d > npcCount) return;
  UnloadMapNpcs();
  auto& items = npcs.items();
  // The position in the underlying storage is counted from the array's lower bound, not from 1.
  items.erase(items.begin() + (d - npcs.lower()));
  --npcCount;
  if (npcCount == 0) npcs.Allocate(0, 0);
  // Links, warp targets and WARP commands name NPCs by index: the ones
  // above the deleted NPC move down with it, the ones naming it are cleared.
  for (int32_t n = 1; n <= npcCount; ++n) {
    Npc& rec = npcs[n];
    if (rec.entryCount < 0) {
      // A negative entryCount is a link to the NPC of that number. With 3 deleted, -5 becomes -4
      // and -3 becomes 0, which is no longer a link.
      int32_t target = -rec.entryCount;
      Renumber(target, d);
      rec.entryCount = static_cast<int16_t>(-target);
    }
    for (int32_t e = 1; e <= EntryCountOf(n); ++e) {
      Entry& entry = rec.entries[e];
      Renumber(entry.outcome.warpNpc, d);
      for (Command& c : entry.document.commands) {
        // Only in a Warp command is value2 taken as an NPC index; shifting it in other commands
        // would change unrelated numbers.
        if (c.type == CommandType::Warp) Renumber(c.value2, d);
      }
    }
  }
  editorPage = 0;
  editorNpc = 0;
  core::textFieldId = 0;
  LoadMapNpcs();
  IndexNpcsBySprite();
}

void RedefineEditorNpc() {
  const Npc* n = EditedNpc();
  if (!n || !IsPlainNpcKey(n->key)) return;
  // Look and key are copied because n points into the record that DefineNpc is told to define
  // again.
  const NpcLook l = n->look;
  const std::string key = n->key;
  DefineNpc(key, RoundHalfEven(l.x), RoundHalfEven(l.y), l.patrolRange, l.facingRule, editorNpc);
}

}  // namespace npc
