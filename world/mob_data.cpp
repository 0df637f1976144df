// The mob database ("ui\ui_mob.dat") and the spawn and foothold table
// ("ui\ui_fh.dat"): reading them at start-up, writing the foothold table at
// exit when it changed, and the look-ups other modules use.
#include <cctype>
#include <filesystem>
#include <string>

#include "engine/core.h"
#include "engine/engine_loader.h"
#include "story/quest_manager.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/world.h"

namespace mob {

codec::GrowArray<MobTemplate> templates;
int32_t templateCount = 0;
codec::GrowArray<CollectionSet> collectionSets;
int32_t collectionSetCount = 0;
codec::GrowArray<SpawnRecord> spawnRecords;
int32_t spawnRecordCount = 0;
int16_t currentSpawnRecord = 0;
bool footholdsDirty = false;

namespace {

const char* const kMobFile = "ui\\ui_mob.dat";
const char* const kFootholdFile = "ui\\ui_fh.dat";

std::string DataPath(const char* name) {
  return core::dataFolder + name;
}

// Reads `count` records into elements 1..count; false when the reader failed.
template <class R>
bool ReadTable(codec::Reader& r, int32_t count, codec::GrowArray<R>& table) {
  if (count < 0) {
    r.Fail("negative record count");
    return false;
  }
  // Every record takes at least one byte.
  if (static_cast<size_t>(count) > r.remaining()) {
    r.Fail("record count larger than the file");
    return false;
  }
  return codec::ReadRecords(r, count, table);
}

void ClearMobTables() {
  templates.Free();
  templateCount = 0;
  collectionSets.Free();
  collectionSetCount = 0;
}

void ClearFootholdTables() {
  spawnRecords.Free();
  spawnRecordCount = 0;
  currentSpawnRecord = 0;
  footholdsDirty = false;
}

}  // namespace

const MobTemplate* Template(int32_t id) {
  if (id < 1 || id > templateCount) return nullptr;
  return templates.Get(id);
}

const MobTemplate& TemplateOf(const Mob& m) {
  static const MobTemplate kNone{};
  const MobTemplate* t = Template(m.templateId);
  return t ? *t : kNone;
}

std::vector<uint8_t> EncodeMobFile() {
  codec::Writer w;
  w.I16(static_cast<int16_t>(templateCount));
  for (int32_t i = 1; i <= templateCount; ++i) w(templates[i]);
  w.I16(static_cast<int16_t>(collectionSetCount));
  for (int32_t i = 1; i <= collectionSetCount; ++i) w(collectionSets[i]);
  return std::move(w.bytes);
}

bool DecodeMobFile(const std::vector<uint8_t>& bytes, std::string& error) {
  ClearMobTables();
  codec::Reader r(bytes);
  codec::GrowArray<MobTemplate> t;
  codec::GrowArray<CollectionSet> s;
  int32_t n = r.I16();
  if (r.ok() && ReadTable(r, n, t)) {
    int32_t m = r.I16();
    if (r.ok() && ReadTable(r, m, s)) {
      templates = std::move(t);
      templateCount = n;
      collectionSets = std::move(s);
      collectionSetCount = m;
      return true;
    }
  }
  error = r.error() + " at byte " + std::to_string(r.offset());
  return false;
}

std::vector<uint8_t> EncodeFootholdFile() {
  codec::Writer w;
  w.I32(spawnRecordCount);
  for (int32_t i = 1; i <= spawnRecordCount; ++i) w(spawnRecords[i]);
  return std::move(w.bytes);
}

bool DecodeFootholdFile(const std::vector<uint8_t>& bytes, std::string& error) {
  ClearFootholdTables();
  codec::Reader r(bytes);
  codec::GrowArray<SpawnRecord> records;
  int32_t n = r.I32();
  if (r.ok() && ReadTable(r, n, records)) {
    spawnRecords = std::move(records);
    spawnRecordCount = n;
    return true;
  }
  error = r.error() + " at byte " + std::to_string(r.offset());
  return false;
}

void LoadMobAndFootholdData() {
  ClearMobTables();
  ClearFootholdTables();
  std::vector<uint8_t> bytes;
  std::string error;
  // A file the folder listing does not hold is missing (no message); one it
  // holds is read once.
  std::string path = EngineLoader::ResolvePath(DataPath(kMobFile));
  if (!path.empty()) {
    if (!codec::ReadFile(path, bytes)) {
      core::Warn(std::string(kMobFile) + ": the file cannot be read; no mobs");
    } else if (!DecodeMobFile(bytes, error)) {
      core::Warn(std::string(kMobFile) + ": " + error + "; no mobs");
    }
  }
  path = EngineLoader::ResolvePath(DataPath(kFootholdFile));
  if (!path.empty()) {
    if (!codec::ReadFile(path, bytes)) {
      core::Warn(std::string(kFootholdFile) + ": the file cannot be read; no spawn records");
    } else if (!DecodeFootholdFile(bytes, error)) {
      // A damaged table is not written back at exit either (the flag stays
      // clear until a map adds a record), so a bad file is never overwritten
      // by an empty one without a reason.
      core::Warn(std::string(kFootholdFile) + ": " + error + "; no spawn records");
    }
  }
}

void SaveFootholdData() {
  if (!footholdsDirty) return;
  std::string path = EngineLoader::PathForWriting(DataPath(kFootholdFile));
  if (path.empty()) path = core::dataFolder + "ui/ui_fh.dat";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!codec::WriteFileAtomic(path, EncodeFootholdFile())) {
    // The flag stays set, so a later save can try again.
    core::Warn(std::string(kFootholdFile) + ": the spawn records could not be written");
    return;
  }
  footholdsDirty = false;
}

int32_t FindTemplateByName(const std::string& name) {
  for (int32_t i = 1; i <= templateCount; ++i) {
    if (templates[i].name == name) return i;
  }
  return 0;
}

std::string GetMobSpriteName(const std::string& name) {
  return name.substr(0, name.find('!'));
}

void StringToByteText(const std::string& text, ByteText& target) {
  // The length is one byte: a longer text keeps its first 255 characters.
  target = ByteText::FromString(text);
}

void BuildBestiaryList(int32_t region) {
  int16_t r = static_cast<int16_t>(region);
  if (world::SetBestiaryRegion(r)) return;
  questManager::ClearBestiary(false);
  for (int32_t i = 1; i <= spawnRecordCount; ++i) {
    const SpawnRecord& rec = spawnRecords[i];
    if (rec.map.world == 0 || rec.region != r) continue;
    for (int32_t n = 1; n <= rec.nodeCount; ++n) {
      const FootholdNode* node = rec.nodes.Get(n);
      if (!node || node->mob <= 0) continue;
      const MobTemplate* t = Template(node->mob);
      if (t && t->kind >= 0) questManager::AddBestiaryEntry(node->mob);
    }
  }
  questManager::LayoutBestiary();
}

std::array<std::string, 8> TemplateStatLines(const MobTemplate& t) {
  auto line = [](const char* label, int64_t value) {
    return label + std::string(1, '\x02') + std::to_string(value);
  };
  std::array<std::string, 8> lines{
      line("LEVEL:", t.level),
      line("HP:", t.hp),
      line("EXP:", t.exp),
      line("TAVOS:", t.moneyMin),
      line("WEAPON ATT:", t.weaponAttack),
      line("DEFENSE:", t.defence),
      line("ACCURACY:", t.accuracy),
      line("AVOIDABILITY:", t.avoid),
  };
  lines[3] += "-" + std::to_string(int32_t{t.moneyMin} + t.moneyRange);
  return lines;
}

void ImportFootholdText(int32_t record) {
  SpawnRecord* rec = spawnRecords.Get(record);
  if (!rec) return;
  const std::string name = "foothold\\" + world::GetLocationFolderPath();
  // The import runs only for a text the content authors keep in the dev folder.
  if (!EngineLoader::FileExists(EngineLoader::ResolvePath(core::devFolder + name + ".txt"))) return;
  std::vector<uint8_t> bytes;
  EngineLoader::LoadTextAsset(name, bytes, false);
  ImportFootholdLines(*rec, std::string(bytes.begin(), bytes.end()));
}

}  // namespace mob
