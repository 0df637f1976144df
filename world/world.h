// Module world: the table of worlds and areas read from the world files,
// locations and their map paths, visited flags, regions, travel costs and
// the return points that map lines name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/codec.h"
#include "world/character.h"
#include "world/login.h"

namespace world {

struct Area {
  std::string name;                        // the area's map name and its world-map label
  int16_t iconX = 0;                       // the file's x + 80
  int16_t iconY = 0;                       // the file's y + 71
  uint8_t iconSize = 0;                    // 38 for kinds 0 and 1, else 32
  uint8_t kind = 0;                        // 0..3 safe, 4 and above hostile
  codec::GrowArray<std::string> subNames;  // 1..subCount
  uint8_t subCount = 0;
  int16_t region = 0;  // index into UiTables.regionNames
  // The optional "J" / "C3" set of an "Area" line; kept, never read.
  uint8_t extraKind = 0;
  std::vector<uint8_t> extraValues;
};

// A "Trans" line of a world file; kept, never read.
struct TransRecord {
  Location location;
  int16_t number = 0;
};

struct World {
  codec::GrowArray<Area> areas;  // 1..areaCount
  uint8_t areaCount = 0;
  std::vector<TransRecord> trans;
  int32_t transCount = 0;
  bool fileFound = false;  // its world file was read
};

// Worlds 0..n, n the last index of UiTables.worldNames; world 0 is the
// overview of the world map.
extern codec::GrowArray<World> worlds;

// Why a location names no map: the world file that is missing, or the area
// or sub-map its world file lacks. The map change shows it in place of a map
// path with an empty map name.
std::string NoMapMessage(const Location& l);

extern int16_t questListRegion;
extern std::string questListTitle;
extern int16_t bestiaryRegion;
extern std::string bestiaryTitle;
extern int32_t regionCount;

// The revive point of a class, from the "Killed" lines of the map files.
struct RevivePoint {
  uint8_t classIndex = 0;
  Location location;
};
extern codec::GrowArray<RevivePoint> revivePoints;  // 1..revivePointCount
extern int16_t revivePointCount;
// The current map's death return (option "Dead"); cleared by every unload.
extern int16_t deathReturnSet;
extern Location deathReturn;

// World files.
void LoadWorlds();
void ParseWorldFile(int32_t worldIndex);
// The lines of one world file's bytes, added to a world that ParseWorldFile
// has just cleared.
void ParseWorldBytes(World& world, std::span<const uint8_t> bytes);
// The name of world w from UiTables.worldNames ("" when there is none).
std::string WorldName(int32_t w);
// The area of a location, or nullptr when world or area is out of range.
Area* FindArea(const Location& l);

// Locations.
std::string SetLocation(const Location& l);
void TravelToLocation(uint8_t worldIndex, uint8_t area, uint8_t sub);
std::string GetLocationFolderPath();
std::string GetLocationName(const Location& l);
bool ValidateLocation(const Location& l, std::string& text);
int16_t GetLocationRegion(const Location& l);
int16_t GetAreaRegion(const Location& l);

// Regions of the quest list and the bestiary.
// The name of a region from UiTables.regionNames ("" when there is none).
std::string RegionName(int32_t region);
bool SetQuestListRegion(int16_t& region);
bool SetBestiaryRegion(int16_t& region);
bool IsInQuestListRegion(const Location& l);

// Travel.
int32_t GetTravelCost(int32_t fromWorld, int32_t toWorld);
int32_t GetVisitedLocationCost(const Location& l);

// Visited flags.
void SizeVisitedFlags();
void SetFlagBit(int16_t& word, int32_t n);
bool TestFlagBit(int16_t word, int32_t n);
bool RecordMapEntry();
void CompleteAreaChallenge();

// Return points.
void AddRevivePoint(uint8_t classIndex, uint8_t worldIndex, uint8_t area, uint8_t sub);
void SetMapDeathReturn(bool set, uint8_t worldIndex, uint8_t area, uint8_t sub);
// Where a revival leads: the map's death return, else the class's revive
// point, else the character's last mob-free map; a location that names no
// map falls back to the class's start location.
Location GetReviveTarget();
// Refills the character and travels to GetReviveTarget() (the REVIVE button).
void Revive();

// ------------------------------------------------------------ world map

// A picture of the world map: element 0 the world's own picture, the others
// its links to neighbouring worlds, drawn while the mouse is over their
// hover rectangle.
struct WorldMapPicture {
  float left = 0, top = 0, right = 0, bottom = 0;  // hover rectangle of a link
  int32_t targetWorld = 0;
  int32_t image = 0;  // renderer image slot
  int32_t x = 0, y = 0;
  int32_t width = 0, height = 0;
};

// The icon of one area of the shown world.
struct AreaIcon {
  int16_t shown = 0;  // the area is known
  float frame = 0;    // 0..7; 7 is the look of an unknown area
};

// Hovered map item codes: 1..99 a link's target world, 100 + n area n.
inline constexpr int32_t kHoveredArea = 100;

extern uint8_t shownWorld;                        // the world the world map shows (0 = overview)
extern int32_t parentWorld;                       // where a right click leads; -1 none
extern std::vector<WorldMapPicture> mapPictures;  // 0..mapPictureCount
extern int32_t mapPictureCount;                   // number of link pictures
extern std::vector<AreaIcon> areaIcons;           // 1..areaIconCount at [1..]
extern int32_t areaIconCount;
extern int32_t hoveredMapItem;
extern int32_t travelPrice;
extern std::string travelPriceText;  // "" or "$" + price
// Whether the character can pay for the travel shown on the world map.
extern bool canAffordTravel;
extern bool markerFalling;
extern float markerOffset;

// Shows world w: its picture, links, parent and area icons. A world that has
// no name or no world file leaves the map as it was.
void ShowWorldMap(int32_t worldIndex);
// Developer mode: the overview with every area of world 0 lit and free.
void ShowOverview();
// Releases every picture and empties the picture and icon lists.
void ReleaseWorldMap();
// Loads a picture of the map; clear releases the map first and makes it the
// world's picture (element 0), otherwise it is appended as a link.
void AddWorldMapPicture(const std::string& file, int32_t targetWorld, int32_t x, int32_t y, float left,
                        float top, float right, float bottom, bool clear);
// Lights the icon of an area of the shown world (it is known now).
void ShowAreaIcon(int32_t area);
// The travel fee to the world shown on the world map.
void RecalcTravelPrice();
// Screen 2, each frame, and its press handler (1 left, 2 right button).
void DrawWorldMap();
void WorldMapMouseDown(int32_t code);

// Every variable of the module back to its value at start; ResetWorldMap
// does the world map's part.
void Reset();
void ResetWorldMap();

}  // namespace world
