// The content check of "ui\ui_mob.dat" and "ui\ui_fh.dat".
#include "tools/contentc/mob_check.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/codec.h"
#include "items/item.h"
#include "world/mob.h"
#include "world/world.h"

namespace content {

namespace {

// The width and height of a PNG file from its header; false when it is none.
bool PngSize(const std::string& path, int32_t& w, int32_t& h) {
  // A PNG starts with an 8-byte signature, then the length and type of its first chunk, so the
  // width lies at byte 16 and the height at byte 20, high byte first. Bytes 0, 0, 1, 44 make 1 *
  // 256 + 44 = 300.
  std::ifstream f(path, std::ios::binary);
  unsigned char b[24] = {};
  // A file shorter than 24 bytes counts as no PNG, and w and h keep the caller's values.
  if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
  if (b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

// Collects the ids of the item file. An unreadable file gives an empty set, so the drops and cards
// of the mobs are then reported as missing items.
std::set<int32_t> ItemIds(const std::string& path) {
  std::set<int32_t> ids;
  std::vector<uint8_t> bytes;
  if (!codec::ReadFile(path, bytes)) return ids;
  codec::Reader r(bytes);
  int32_t count = r.I32();
  for (int32_t i = 0; i < count && r.ok(); ++i) {
    ItemTemplate t;
    // Records are read in full, though the id alone is kept, because the next one starts where
    // this one ends. A failed read ends the loop and keeps the ids gathered so far.
    r(t);
    if (r.ok()) ids.insert(t.id);
  }
  return ids;
}

// Runs one of the game's decoders on a file. A false result tells CheckMobs to stop, since its
// later checks read the tables that decoding fills.
bool Decode(const std::string& path, bool (*decode)(const std::vector<uint8_t>&, std::string&),
            CheckReport& report) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!codec::ReadFile(path, bytes)) {
    report.problems.push_back(path + ": missing");
    return false;
  }
  if (!decode(bytes, error)) {
    report.problems.push_back(path + ": the game's loader refuses it: " + error);
    return false;
  }
  return true;
}

void CheckTemplate(const CheckOptions& o, int32_t id, const std::set<int32_t>& items, CheckReport& report) {
  // The caller passes ids in 1..templateCount, so the result is used without a null test.
  const mob::MobTemplate& t = *mob::Template(id);
  const std::string who = "mob " + std::to_string(id) + " (" + t.name + ")";
  const std::string picture = "mob\\" + mob::GetMobSpriteName(t.name);
  // The .png is looked up first because its size can be measured. A mob with just an .epg passes
  // as present, without the frame check below.
  auto file = ResolveAsset(o.dataDir, picture, {".png"});
  int32_t w = 0, h = 0;
  if (!file && !ResolveAsset(o.dataDir, picture, {".epg"})) {
    (o.picturesOptional ? report.notes : report.problems)
        .push_back(who + ": picture \"" + picture + "\" is missing");
  } else if (file && PngSize(*file, w, h)) {
    for (size_t s = 0; s < t.actions.size(); ++s) {
      const mob::MobAction& a = t.actions[s];
      // The frames of an action lie side by side in one row that starts at rowY. Four frames of
      // width 80 need 320 pixels, so a picture 300 wide is reported. Slots without frames are
      // skipped.
      if (a.frames > 0 && (a.frames * t.frameWidth > w || a.rowY + t.frameHeight > h)) {
        report.problems.push_back(who + ": slot " + std::to_string(s) + " cuts frames outside \"" + picture +
                                  "\"");
      }
    }
  }
  // Sound 0 is not treated as "none": it too needs its file.
  if (!ResolveAsset(o.dataDir, "sfx\\" + std::to_string(t.hitSound), {".mp3"})) {
    report.problems.push_back(who + ": hit sound " + std::to_string(t.hitSound) + " is missing");
  }
  auto item = [&](int32_t itemId, const std::string& what) {
    if (!items.count(itemId))
      report.problems.push_back(who + ": " + what + " item " + std::to_string(itemId) + " does not exist");
  };
  for (int16_t d : t.orderedDrops) item(d, "drop");
  for (int16_t d : t.randomDrops) item(d, "drop");
  // Item 0 means that the mob has no card.
  if (t.card.itemId != 0) item(t.card.itemId, "card");
  for (const auto& [slot, list] : t.summonLists) {
    for (int16_t m : list) {
      if (!mob::Template(m))
        report.problems.push_back(who + ": summons mob " + std::to_string(m) + ", which does not exist");
    }
  }
}

void CheckSpawn(const CheckOptions& o, const std::vector<std::string>& worldNames, int32_t r,
                CheckReport& report) {
  const mob::SpawnRecord& rec = mob::spawnRecords[r];
  const std::string who = "spawn record " + std::to_string(r);
  // The map a record belongs to: "map\" + world + "\" + area or sub-map.
  const world::Area* area = world::FindArea(rec.map);
  // Stays empty when the area, the world's name or the sub-map's name is not found, so one message
  // below covers these cases and a missing file.
  std::string map;
  if (area && rec.map.world < worldNames.size()) {
    const std::string* sub = rec.map.sub ? area->subNames.Get(rec.map.sub) : &area->name;
    if (sub) map = "map\\" + worldNames[rec.map.world] + "\\" + *sub;
  }
  if (map.empty() || !ResolveAsset(o.dataDir, map, {".inf", ".txt"})) {
    report.problems.push_back(who + ": its map " + std::to_string(rec.map.world) + "," +
                              std::to_string(rec.map.area) + "," + std::to_string(rec.map.sub) +
                              " does not exist");
  }
  for (int32_t n = 1; n <= rec.nodeCount; ++n) {
    const mob::FootholdNode* node = rec.nodes.Get(n);
    // The rest of the loop reads the node, so a gap in the numbering is reported and passed over.
    if (!node) {
      report.problems.push_back(who + ": node " + std::to_string(n) + " is missing");
      continue;
    }
    // Mob 0 marks a node that places no mob.
    if (node->mob != 0 && !mob::Template(node->mob)) {
      report.problems.push_back(who + ": node " + std::to_string(n) + " places mob " +
                                std::to_string(node->mob) + ", which does not exist");
    }
    // Link 0 means no link. In a record of 5 nodes, 0..5 pass, while -1 and 6 are reported.
    for (int16_t link : {node->prev, node->next, node->alt}) {
      if (link < 0 || link > rec.nodeCount) {
        report.problems.push_back(who + ": node " + std::to_string(n) + " links to node " +
                                  std::to_string(link));
      }
    }
  }
}

// The mobs a developer foothold text places ("Life=NAME,...", any case).
void CheckFootholdTexts(const CheckOptions& o, CheckReport& report) {
  namespace fs = std::filesystem;
  // The calls that take ec report a failure through it instead of throwing. A developer folder
  // without "foothold" has nothing to check.
  std::error_code ec;
  const fs::path root = fs::path(o.devDir) / "foothold";
  if (!fs::is_directory(root, ec)) return;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::ifstream f(it->path());
    for (std::string line; std::getline(f, line);) {
      // The key must match exactly and start the line; the mob's name alone may be in any case.
      if (line.rfind("Life=", 0) != 0) continue;
      // In "Life=snail,3" the comma is at 10, so 10 - 5 = 5 characters are taken from position 5:
      // "snail". Without a comma the rest of the line is the name.
      std::string name =
          line.substr(5, line.find(',') == std::string::npos ? std::string::npos : line.find(',') - 5);
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // Template ids start at 1, so 0 means not found. The name was raised to upper case first
      // because the mob compiler refuses lower-case names.
      if (mob::FindTemplateByName(name) == 0) {
        report.problems.push_back(it->path().string() + ": places mob \"" + name +
                                  "\", which does not exist");
      }
    }
  }
}

}  // namespace

// Both files must decode before anything else is checked, because templates, collection sets and
// spawn records refer to mobs by id in the decoded tables. If either fails, its problem is the
// last one added here.
void CheckMobs(const CheckOptions& o, const std::vector<std::string>& worldNames, CheckReport& report) {
  if (!Decode(o.dataDir + "/ui/ui_mob.dat", &mob::DecodeMobFile, report)) return;
  if (!Decode(o.dataDir + "/ui/ui_fh.dat", &mob::DecodeFootholdFile, report)) return;
  const std::set<int32_t> items = ItemIds(o.dataDir + "/ui/ui_items.dat");
  for (int32_t id = 1; id <= mob::templateCount; ++id) CheckTemplate(o, id, items, report);
  for (int32_t s = 1; s <= mob::collectionSetCount; ++s) {
    for (const mob::CollectionMember& m : mob::collectionSets[s].members) {
      if (!mob::Template(m.mobId)) {
        report.problems.push_back("collection set " + std::to_string(s) + " names mob " +
                                  std::to_string(m.mobId) + ", which does not exist");
      }
    }
  }
  for (int32_t r = 1; r <= mob::spawnRecordCount; ++r) CheckSpawn(o, worldNames, r, report);
  CheckFootholdTexts(o, report);
}

}  // namespace content
