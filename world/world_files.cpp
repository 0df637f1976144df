// The world table: worlds, their areas and sub-maps, read from the world
// files at start-up.
#include <span>

#include "base/text_lines.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "world/world.h"

namespace world {

// Reads the world files into the table of worlds that the rest of the namespace looks up by
// location. LoadWorlds sizes the table from the list of world names, drops the world-map screen's
// pictures and parses each world in turn; ParseWorldFile fetches the text and ParseWorldBytes
// turns its lines into areas, sub-maps and trans entries. The name table must be filled before
// LoadWorlds runs, since the table's size and the file paths both come from it.
codec::GrowArray<World> worlds;
int16_t questListRegion = 0;
std::string questListTitle;
int16_t bestiaryRegion = 0;
std::string bestiaryTitle;
int32_t regionCount = 0;

std::string WorldName(int32_t w) {
  const std::string* name = itemManager::uiTables.worldNames.Get(w);
  return name ? *name : std::string();
}

Area* FindArea(const Location& l) {
  World* w = worlds.Get(l.world);
  // Areas count from 1, so area 0 is not found even in a world that has areas.
  if (!w || l.area < 1 || l.area > w->areaCount) return nullptr;
  return w->areas.Get(l.area);
}

std::string NoMapMessage(const Location& l) {
  const std::string name = WorldName(l.world);
  // The checks run from the widest cause to the narrowest: no name, then no file, then no map
  // inside the file.
  if (name.empty()) return "ui\\ui_editor.dat names no world " + std::to_string(l.world);
  const World* w = worlds.Get(l.world);
  if (!w || !w->fileFound) return "txt/inf file not found: world\\" + name;
  return "world\\" + name + " names no map for area " + std::to_string(l.area) + ", sub-map " +
         std::to_string(l.sub);
}

void LoadWorlds() {
  const auto& names = itemManager::uiTables.worldNames;
  // With an empty name table last is -1 and the loop below does not run.
  int32_t last = names.allocated() ? names.upper() : -1;
  worlds.Allocate(0, last);
  regionCount = itemManager::uiTables.regionNames.count();
  ReleaseWorldMap();
  for (int32_t w = 0; w <= last; ++w) ParseWorldFile(w);
}

void ParseWorldFile(int32_t worldIndex) {
  World* w = worlds.Get(worldIndex);
  if (!w) return;
  *w = World{};
  // Bounds 1 to 0 hold nothing yet but set the lower bound, so the first area lands at index 1.
  w->areas.Allocate(1, 0);
  std::vector<uint8_t> bytes;
  if (EngineLoader::LoadTextAsset("world\\" + WorldName(worldIndex), bytes, true) <= 0) return;
  w->fileFound = true;
  ParseWorldBytes(*w, bytes);
}

void ParseWorldBytes(World& world, std::span<const uint8_t> bytes) {
  World* w = &world;
  textlines::ForEachLine(bytes, textlines::kWorldRules, [&](const textlines::Line& line) {
    if (line.keyword == "Area") {
      // The area number is a byte: areas past 255 cannot be named and are dropped.
      if (w->areaCount == 255) return;
      Area a;
      a.name = line.Text(0);
      // The file gives positions relative to the map picture; 80 and 71 are the same offsets as
      // kMapLeft and kMapTop, so x 100 becomes 180 on screen.
      a.iconX = static_cast<int16_t>(line.Integer(1) + 80);
      a.iconY = static_cast<int16_t>(line.Integer(2) + 71);
      a.kind = line.Byte(3);
      a.iconSize = a.kind <= 1 ? 38 : 32;
      a.region = line.Integer(4);
      a.subNames.Allocate(1, 0);
      if (line.Text(5) == "J") {
        a.extraKind = 1;
        a.extraValues = {line.Byte(6)};
      } else if (line.Text(5) == "C3") {
        a.extraKind = 2;
        for (int32_t i = 6; i <= 11; ++i) a.extraValues.push_back(line.Byte(i));
      }
      // Counting first makes areaCount the new area's index; the "Sub" lines that follow use it to
      // find their area.
      ++w->areaCount;
      w->areas.EnsureIndex(w->areaCount);
      w->areas[w->areaCount] = std::move(a);
    } else if (line.keyword == "Sub") {
      // A "Sub" line before the first "Area" line has no area to join and is dropped.
      if (w->areaCount == 0) return;
      Area& a = w->areas[w->areaCount];
      if (a.subCount == 255) return;
      ++a.subCount;
      a.subNames.EnsureIndex(a.subCount);
      a.subNames[a.subCount] = line.Text(0);
    } else if (line.keyword == "Trans") {
      w->trans.push_back({{line.Byte(0), line.Byte(1), line.Byte(2)}, line.Integer(3)});
      w->transCount = static_cast<int32_t>(w->trans.size());
    }
  });
}

}  // namespace world
