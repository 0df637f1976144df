// The content check of the worlds and maps.
#include "tools/contentc/map_check.h"

#include <set>
#include <span>

#include "base/text_lines.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "world/world.h"

namespace content {

namespace {

// These apply to the data folder; lookups in the developer folder pass their own list, which for
// pictures is .png alone.
const std::vector<std::string> kPictureExtensions{".epg", ".png"};
const std::vector<std::string> kTextExtensions{".inf", ".txt"};

// Walks the maps as a worklist: the worlds and the title map seed queue_, each map read from it
// may queue the maps its gates lead to, and Run goes on until no new path turns up. Problems are
// collected in report_, so one missing name does not stop the walk.
class Checker {
 public:
  Checker(const CheckOptions& o, CheckReport& r) : o_(o), report_(r) {}

  bool Exists(const std::string& name, const std::vector<std::string>& dataExt,
              const std::vector<std::string>& devExt) const {
    return ResolveAsset(o_.dataDir, name, dataExt) || ResolveAsset(o_.devDir, name, devExt);
  }

  // An empty name means that no picture is wanted and passes.
  void NeedPicture(const std::string& where, const std::string& name) {
    if (name.empty() || Exists(name, kPictureExtensions, {".png"})) return;
    report_.problems.push_back(where + ": picture \"" + name + "\" is missing");
  }

  void NeedMusic(const std::string& where, const std::string& name) {
    if (name.empty()) return;
    if (ResolveAsset(o_.dataDir, "bgm\\" + name, {".mp3"}) ||
        ResolveAsset(o_.devDir, "bgm\\" + name, {".mp3"}))
      return;
    report_.problems.push_back(where + ": music \"" + name + "\" is missing");
  }

  // A location that a map line leads to must name a map of the world table.
  void NeedLocation(const std::string& where, const Location& l) {
    // NeedLocation must reject a location without an area before it calls MapPath, which uses the
    // result of FindArea unchecked. With subCount 2, sub 0 (the area itself), 1 and 2 pass and sub
    // 3 is reported.
    const world::Area* a = world::FindArea(l);
    std::string text =
        "(" + std::to_string(l.world) + ", " + std::to_string(l.area) + ", " + std::to_string(l.sub) + ")";
    if (l.world == 0 || !a || l.sub > a->subCount) {
      report_.problems.push_back(where + ": location " + text + " names no map");
      return;
    }
    Enqueue(MapPath(l), l, where);
  }

  // Precondition: FindArea finds the location. Sub 0 takes the area's own name; a sub without a
  // name leaves the path ending in a backslash.
  static std::string MapPath(const Location& l) {
    const world::Area* a = world::FindArea(l);
    const std::string* sub = l.sub == 0 ? &a->name : a->subNames.Get(l.sub);
    return "map\\" + world::WorldName(l.world) + "\\" + (sub ? *sub : std::string());
  }

  // Queues a map for reading; `at` is its location (world 0 for the title map).
  void Enqueue(const std::string& path, const Location& at, const std::string& from) {
    // A path is queued once, so gates that lead back to each other cannot keep Run going forever.
    // The first place to name a map is the one blamed if it is missing.
    if (!seen_.insert(path).second) return;
    queue_.push_back({path, at, from});
  }

  // Checks the world's picture and links, then queues its maps. World 0 stops after the links, as
  // its areas are not maps to visit.
  void CheckWorld(int32_t w, const std::string& name) {
    const std::string file = "world\\" + name;
    std::vector<uint8_t> bytes;
    if (EngineLoader::LoadTextAsset(file, bytes, true) <= 0)
      return;  // its absence is reported with the tables
    // The world's picture shares the path of its text and differs in the extension.
    NeedPicture(file, file);
    textlines::ForEachLine(
        std::span<const uint8_t>(bytes), textlines::kWorldMapRules, [&](const textlines::Line& l) {
          if (l.keyword != "Link") return;
          NeedPicture(file, "world\\" + l.Text(0));
          int32_t target = l.Long(1);
          if (target < 0 || !world::worlds.Get(target))
            report_.problems.push_back(file + ": link \"" + l.Text(0) + "\" leads to no world");
        });
    const world::World* wd = world::worlds.Get(w);
    if (w == 0 || !wd) return;
    for (uint8_t a = 1; a <= wd->areaCount; ++a) {
      // Sub 0 is the area's own map, so an area with subCount 2 queues three maps: 0, 1 and 2.
      for (uint8_t s = 0; s <= wd->areas[a].subCount; ++s) {
        Location l{static_cast<uint8_t>(w), a, s};
        Enqueue(MapPath(l), l, file);
      }
    }
  }

  void CheckMap(const std::string& path, const Location& at, const std::string& from) {
    std::vector<uint8_t> bytes;
    // Tested first so that a missing map is blamed on `from`, the place that leads to it; problems
    // inside the map are reported under its own path.
    if (!Exists(path, kTextExtensions, {".txt"})) {
      report_.problems.push_back(from + ": map \"" + path + "\" is missing");
      return;
    }
    EngineLoader::LoadTextAsset(path, bytes, true);
    textlines::ForEachLine(
        std::span<const uint8_t>(bytes), textlines::kMapRules, [&](const textlines::Line& l) {
          const std::string& k = l.keyword;
          if (k == "Map" || k == "Back" || k == "Middle" || k == "Front") {
            NeedPicture(path, l.Text(0));
          } else if (k == "Music") {
            NeedMusic(path, l.Text(0));
          } else if (k == "Sub") {
            // A sub-map gate leads into the area the map belongs to.
            if (at.world == 0)
              report_.problems.push_back(path + ": a sub-map gate on a map that no world names");
            else
              NeedLocation(path, {at.world, at.area, l.Byte(0)});
          } else if (k == "Trans" || k == "Gate") {
            // The location starts at a different value for each keyword: 0 here, 1 for "Killed"
            // and 3 for "Login".
            NeedLocation(path, {l.Byte(0), l.Byte(1), l.Byte(2)});
          } else if (k == "Killed") {
            NeedLocation(path, {l.Byte(1), l.Byte(2), l.Byte(3)});
          } else if (k == "Login") {
            NeedLocation(path, {l.Byte(3), l.Byte(4), l.Byte(5)});
          } else if (k == "Option") {
            CheckOptionLocations(path, l);
          }
        });
  }

  // The locations that the options "Dead" and "Timer" name.
  void CheckOptionLocations(const std::string& path, const textlines::Line& l) {
    // A "Timer" line holds two locations, in values 3..5 and 6..8, and is still searched for
    // "Dead" afterwards.
    if (l.Text(0) == "Timer") {
      NeedLocation(path, {l.Byte(3), l.Byte(4), l.Byte(5)});
      NeedLocation(path, {l.Byte(6), l.Byte(7), l.Byte(8)});
    }
    // The bound keeps i + 3, the last value of a "Dead" location, below kMaxValues.
    for (int32_t i = 0; i + 3 < textlines::kMaxValues; ++i) {
      if (l.Text(i) == "Dead") NeedLocation(path, {l.Byte(i + 1), l.Byte(i + 2), l.Byte(i + 3)});
      // The banners consume the rest of the line.
      if (l.Text(i) == "Text" || l.Text(i) == "Quest") break;
    }
  }

  void Run(const std::vector<std::string>& worldNames) {
    for (size_t w = 0; w < worldNames.size(); ++w) {
      if (!worldNames[w].empty()) CheckWorld(static_cast<int32_t>(w), worldNames[w]);
    }
    // The title map is in no world, so it is queued by its path with an empty location.
    Enqueue("map\\Login\\Login", {}, "the title screen");
    // CheckMap appends to queue_ during this loop, so the size is read again on each pass. The
    // entry is copied because a push_back may move the vector's storage and leave a reference
    // dangling.
    for (size_t i = 0; i < queue_.size(); ++i) {
      Pending p = queue_[i];
      CheckMap(p.path, p.at, p.from);
    }
  }

 private:
  struct Pending {
    std::string path;
    Location at;
    std::string from;
  };
  // Both references belong to the caller and must outlive the checker.
  const CheckOptions& o_;
  CheckReport& report_;
  std::set<std::string> seen_;
  std::vector<Pending> queue_;
};

}  // namespace

// Order matters: the folders and world names go into the game's globals first, LoadWorlds then
// builds the world table, and the checker looks its locations up in that table. The globals keep
// these values afterwards.
void CheckWorldsAndMaps(const CheckOptions& options, const std::vector<std::string>& worldNames,
                        CheckReport& report) {
  // The world table is read by the game's loader from the built folders.
  core::dataFolder = options.dataDir + "/";
  core::devFolder = options.devDir + "/";
  auto& names = itemManager::uiTables.worldNames;
  // The bounds are inclusive, so three names allocate 0..2 and each index is the world number.
  names.Allocate(0, static_cast<int32_t>(worldNames.size()) - 1);
  for (size_t w = 0; w < worldNames.size(); ++w) names[static_cast<int32_t>(w)] = worldNames[w];
  world::LoadWorlds();
  Checker(options, report).Run(worldNames);
}

}  // namespace content
