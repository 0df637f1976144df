// Locations: their map paths and names, regions, and travel between worlds.
#include <cctype>

#include "engine/core.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "world/map.h"
#include "world/world.h"

namespace world {

namespace {

// The map name of a location: the sub-map's, or the area's for sub-map 0;
// "" when the location names no map.
std::string MapName(const Location& l) {
  const Area* a = FindArea(l);
  if (!a) return {};
  // Sub-map 0 is the area's own map, so it takes the area's name and is not looked up in subNames.
  if (l.sub == 0) return a->name;
  const std::string* s = a->subNames.Get(l.sub);
  return s && l.sub <= a->subCount ? *s : std::string();
}

std::string Upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
  // which a signed char can hold for non-ASCII letters.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string RegionName(int32_t region) {
  const std::string* name = itemManager::uiTables.regionNames.Get(region);
  return name ? *name : std::string();
}

std::string SetLocation(const Location& l) {
  Character& c = login::Current();
  c.location.world = l.world;
  c.location.area = l.area;
  // ShowWorldMap works out the fare from the character's world, so the new world must be stored
  // first: on arriving in world 2 from world 1 the fare then reads 0, not 1000.
  if (l.world != shownWorld) ShowWorldMap(l.world);
  c.location.sub = l.sub;
  return "map\\" + WorldName(l.world) + "\\" + MapName(l);
}

void TravelToLocation(uint8_t worldIndex, uint8_t area, uint8_t sub) {
  std::string path = SetLocation({worldIndex, area, sub});
  map::RequestMapChange(path, 0, 0, true, 0.03f);
}

std::string GetLocationFolderPath() {
  const Location& l = login::Current().location;
  return WorldName(l.world) + "\\" + MapName(l);
}

std::string GetLocationName(const Location& l) {
  return MapName(l);
}

bool ValidateLocation(const Location& l, std::string& text) {
  const World* w = worlds.Get(l.world);
  // World 0 is refused here although FindArea would accept it, so an overview location does not
  // count as a map.
  const Area* a = l.world >= 1 && w ? FindArea(l) : nullptr;
  if (!a || l.sub > a->subCount) {
    text = "?";
    return false;
  }
  // A caption is filled in only where the caller passes "?"; other text, even empty, is kept. On
  // failure the text becomes "?" whatever it was.
  if (text == "?") text = Upper(MapName(l));
  return true;
}

int16_t GetLocationRegion(const Location& l) {
  // This area reports region 2 whatever its file says. The quest list and bestiary use
  // GetAreaRegion and so do not see the exception.
  if (l.world == 1 && l.area == 9) return 2;
  return GetAreaRegion(l);
}

int16_t GetAreaRegion(const Location& l) {
  const Area* a = FindArea(l);
  return a ? a->region : 0;
}

bool SetQuestListRegion(int16_t& region) {
  // Region 0 asks for the region of the character's current area, and the caller gets the resolved
  // number back through the reference.
  if (region == 0) region = GetAreaRegion(login::Current().location);
  // True means the list already stood on this region and its title was left alone; false means
  // both were changed.
  if (region == questListRegion) return true;
  questListRegion = region;
  questListTitle = "Quest List of @ " + RegionName(region);
  return false;
}

bool SetBestiaryRegion(int16_t& region) {
  if (region == 0) region = GetAreaRegion(login::Current().location);
  if (region == bestiaryRegion) return true;
  bestiaryRegion = region;
  bestiaryTitle = "Bestiary of @ " + RegionName(region);
  return false;
}

bool IsInQuestListRegion(const Location& l) {
  if (l.world == 0) return false;
  return GetAreaRegion(l) == questListRegion;
}

int32_t GetTravelCost(int32_t fromWorld, int32_t toWorld) {
  if (core::developerMode) return 0;
  if ((fromWorld == 1 && toWorld == 2) || (fromWorld == 2 && toWorld == 1)) return 1000;
  return 0;
}

int32_t GetVisitedLocationCost(const Location& l) {
  Character& c = login::Current();
  const VisitedFlags* v = c.visited.Get(l.world);
  const int16_t* word = v ? v->areas.Get(l.area) : nullptr;
  // Sub-map n is kept in bit n + 1 of a 16-bit word, so sub-map 3 tests bit 4 (mask 8) and 15 is
  // the last that fits. The result -1 means not visited, as 0 is a valid, free fare.
  if (!word || l.sub > 15 || !TestFlagBit(*word, l.sub + 1)) return -1;
  return GetTravelCost(c.location.world, l.world);
}

}  // namespace world
