// The world-map screen: one world at a time with its picture, an icon per
// area (lit when the character knows the area), the bobbing marker on the
// current area, link pictures to neighbouring worlds and travel with the fare.
#include <cmath>
#include <span>

#include "base/round.h"
#include "base/text_lines.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace world {

// Draws the world map and turns clicks on it into a change of the shown world or a paid trip.
// ShowWorldMap loads the pictures, icons and fare of one world; DrawWorldMap then finds what lies
// under the mouse and leaves it in hoveredMapItem, which WorldMapMouseDown acts on, so a click
// relies on the latest drawing. Picture 0 is the world's own image and the later ones are links to
// other worlds. Icons are indexed by area number from 1, which leaves slot 0 unused.
uint8_t shownWorld = 0;
// -1 means the shown world has no parent; 0 is a valid parent.
int32_t parentWorld = -1;
std::vector<WorldMapPicture> mapPictures;
// Counts the link pictures only, so it is one less than the size of mapPictures once picture 0 is
// loaded.
int32_t mapPictureCount = 0;
std::vector<AreaIcon> areaIcons;
int32_t areaIconCount = 0;
// 0 means nothing, 1 up to below kHoveredArea is the target world of a link, and above that it is
// kHoveredArea plus the area number.
int32_t hoveredMapItem = 0;
int32_t travelPrice = 0;
std::string travelPriceText;
bool canAffordTravel = true;
bool markerFalling = false;
float markerOffset = 0;

namespace {

constexpr int32_t kInterfaceImage = 2;
constexpr int32_t kWindowImage = 7;
constexpr int32_t kTitleFont = 17;
// The map's pictures are placed relative to the window's inside.
constexpr int32_t kMapLeft = 80;
constexpr int32_t kMapTop = 71;
constexpr int32_t kIconCellsX = 496;
constexpr int32_t kIconRowHeight = 38;
constexpr float kUnknownFrame = 7;

void Render(int32_t image, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  core::engine->Render(image, x, y, sx, sy, w, h, 1.0f);
}

// The flag word of area n of world w for the character in play (nullptr when
// there is none).
const int16_t* AreaWord(int32_t w, int32_t n) {
  const VisitedFlags* v = login::Current().visited.Get(w);
  return v ? v->areas.Get(n) : nullptr;
}

void SizeIcons(int32_t count) {
  // Only ever grows the list, so the state of icons already there is kept.
  if (static_cast<int32_t>(areaIcons.size()) < count + 1) areaIcons.resize(static_cast<size_t>(count) + 1);
}

int32_t AreaCountOf(int32_t w) {
  const World* world = worlds.Get(w);
  return world ? world->areaCount : 0;
}

void DrawIcon(const Area& a, const AreaIcon& icon) {
  // Frames advance in halves and the cast cuts them off, so 2.0 and 2.5 both show cell 2 and each
  // cell lasts two drawings.
  const int32_t cell = static_cast<int32_t>(icon.frame);
  Render(kInterfaceImage, a.iconX, a.iconY, kIconCellsX + cell * a.iconSize, kIconRowHeight * a.kind,
         a.iconSize, a.iconSize);
}

bool Hovered(const Area& a) {
  const int32_t mx = core::mouseX, my = core::mouseY;
  // The sensitive box lies inside the icon by 9 pixels, with the edges excluded: a 38-pixel icon
  // at x 100 reacts from 110 to 128.
  return mx > a.iconX + 9 && mx < a.iconX + a.iconSize - 9 && my > a.iconY + 9 &&
         my < a.iconY + a.iconSize - 9;
}

// The marker over the character's area, bobbing up and down.
void DrawMarker() {
  const Location& l = login::Current().location;
  if (l.world != shownWorld) return;
  const Area* a = FindArea(l);
  if (!a) return;
  // Centres the 13-pixel marker on the icon: kinds from 2 up are 32 pixels wide, the others 38.
  const int32_t x = a->iconX + (a->kind >= 2 ? 9 : 12);
  // The offset is subtracted, so the marker rises as markerOffset grows.
  const int32_t y = RoundHalfEven(a->iconY - 10 - markerOffset);
  Render(kInterfaceImage, x, y, 403, 0, 13, 19);
  if (!markerFalling) {
    markerOffset += core::step0_08;
    // The limit is tested after the step, so the offset may pass 6 or 0 slightly before the
    // direction turns.
    if (markerOffset > 6) markerFalling = true;
  } else {
    markerOffset -= core::step0_25;
    if (markerOffset < 0) markerFalling = false;
  }
}

}  // namespace

void ReleaseWorldMap() {
  for (const WorldMapPicture& p : mapPictures) {
    if (p.image > 0) core::engine->Remove(p.image);
  }
  mapPictures.clear();
  mapPictureCount = 0;
  areaIcons.clear();
  areaIconCount = 0;
}

void AddWorldMapPicture(const std::string& file, int32_t targetWorld, int32_t x, int32_t y, float left,
                        float top, float right, float bottom, bool clear) {
  if (clear) ReleaseWorldMap();
  WorldMapPicture p;
  p.image = core::engine->LoadImage(file, 0, 0, p.width, p.height);
  // Only the picture's position is shifted by the map's corner. The rectangle from left to bottom
  // is compared with the mouse as it stands, so link lines must give it in screen coordinates.
  p.x = x + kMapLeft;
  p.y = y + kMapTop;
  p.left = left;
  p.top = top;
  p.right = right;
  p.bottom = bottom;
  p.targetWorld = targetWorld;
  mapPictures.push_back(p);
  mapPictureCount = static_cast<int32_t>(mapPictures.size()) - 1;
}

void ShowWorldMap(int32_t w) {
  // A target that names no world, or a world without its file, changes
  // nothing: the map keeps showing what it showed.
  if (w < 0 || w > 255 || !worlds.Get(w)) return;
  const std::string name = WorldName(w);
  if (name.empty()) return;
  std::vector<uint8_t> bytes;
  if (EngineLoader::LoadTextAsset("world\\" + name, bytes, false) <= 0) return;

  shownWorld = static_cast<uint8_t>(w);
  // Cleared before the lines are read, or a world without a "Parent" line would keep the parent of
  // the one shown before.
  parentWorld = -1;
  // Passing true releases the old world's pictures and icons, so this call must come before the
  // links, which are added with false. It is reached only after the new file has loaded.
  AddWorldMapPicture("world\\" + name, 0, 0, 0, 0, 0, 0, 0, true);
  textlines::ForEachLine(
      std::span<const uint8_t>(bytes), textlines::kWorldRules, [](const textlines::Line& line) {
        if (line.keyword == "Link") {
          AddWorldMapPicture("world\\" + line.Text(0), line.Long(1), line.Long(2), line.Long(3),
                             line.Single(4), line.Single(5), line.Single(6), line.Single(7), false);
        } else if (line.keyword == "Parent") {
          parentWorld = line.Long(0);
        }
      });

  if (w == 0) {
    areaIconCount = 0;
    return;
  }
  areaIconCount = AreaCountOf(w);
  areaIcons.assign(static_cast<size_t>(areaIconCount) + 1, AreaIcon{});
  for (int32_t n = 1; n <= areaIconCount; ++n) {
    const int16_t* word = AreaWord(w, n);
    // Any bit in the flag word lights the area, so a known sub-map is enough; the test is for not
    // 0 because bit 16 makes the word negative. Developer mode lights them all.
    areaIcons[static_cast<size_t>(n)].shown = (word && *word != 0) || core::developerMode ? -1 : 0;
  }
  RecalcTravelPrice();
}

void ShowOverview() {
  if (!core::developerMode) return;
  shownWorld = 0;
  // The link pictures go with their textures.
  for (size_t i = 1; i < mapPictures.size(); ++i) {
    if (mapPictures[i].image > 0) core::engine->Remove(mapPictures[i].image);
  }
  if (!mapPictures.empty()) {
    // Picture 0 keeps its texture, so that ReleaseWorldMap can still remove it, but is shrunk to
    // one pixel so that the background all but disappears.
    mapPictures.resize(1);
    mapPictures[0].width = 1;
    mapPictures[0].height = 1;
  }
  mapPictureCount = 0;
  areaIconCount = AreaCountOf(0);
  areaIcons.assign(static_cast<size_t>(areaIconCount) + 1, AreaIcon{-1, 0});
  travelPrice = 0;
  travelPriceText.clear();
  canAffordTravel = true;
}

void ShowAreaIcon(int32_t area) {
  // The upper check keeps the index inside areaIcons, which has areaIconCount + 1 slots.
  if (area < 1 || area > areaIconCount) return;
  areaIcons[static_cast<size_t>(area)].shown = -1;
}

void RecalcTravelPrice() {
  canAffordTravel = true;
  travelPrice = 0;
  travelPriceText.clear();
  // A map without link pictures charges nothing, and travel from it counts as affordable.
  if (mapPictureCount <= 0) return;
  const int32_t count = AreaCountOf(shownWorld);
  SizeIcons(count);
  if (areaIconCount < count) areaIconCount = count;
  // The fare depends on the two worlds alone, so one price serves every area on the map.
  travelPrice = GetTravelCost(login::Current().location.world, shownWorld);
  if (travelPrice > 0) travelPriceText = "$" + std::to_string(travelPrice);
  canAffordTravel = !login::CannotPay(travelPrice);
}

void DrawWorldMap() {
  // Cleared on each drawing, so that a click cannot act on something the mouse has already left.
  hoveredMapItem = 0;
  Render(kWindowImage, 70, 47, 0, 0, 660, 505);
  d2d::DrawText(kTitleFont, "WORLD MAP", 374, 55);
  if (!mapPictures.empty()) {
    const WorldMapPicture& p = mapPictures[0];
    Render(p.image, p.x, p.y, 0, 0, p.width, p.height);
  }

  const World* world = worlds.Get(shownWorld);
  int32_t hovered = 0;
  for (int32_t n = 1; n <= areaIconCount; ++n) {
    const Area* a = world ? world->areas.Get(n) : nullptr;
    if (!a || n > world->areaCount) continue;
    AreaIcon& icon = areaIcons[static_cast<size_t>(n)];
    if (Hovered(*a)) {
      hovered = n;
      hoveredMapItem = kHoveredArea + n;
      // The hovered icon is left out here and drawn after the marker, which puts it and its tag on
      // top.
      continue;
    }
    if (icon.shown != 0) {
      // Once the mouse leaves, the animation runs on to its end instead of jumping back: from 5 it
      // goes 5.5, 6, 6.5 and then to 0, where it rests.
      if (icon.frame > 0) {
        icon.frame += 0.5f;
        if (icon.frame >= 7) icon.frame = 0;
      }
    } else {
      icon.frame = kUnknownFrame;
    }
    DrawIcon(*a, icon);
  }

  DrawMarker();

  if (hovered > 0) {
    const Area& a = world->areas[hovered];
    AreaIcon& icon = areaIcons[static_cast<size_t>(hovered)];
    if (icon.shown != 0) {
      // Under the mouse the frame climbs from 0 to 5 in ten drawings and stays there.
      if (icon.frame < 5) icon.frame += 0.5f;
      d2d::DrawPlaceTag(a.name + travelPriceText, a.iconX + 10, a.iconY + a.iconSize, !canAffordTravel);
    } else {
      icon.frame = kUnknownFrame;
      hoveredMapItem = 0;  // an unknown area cannot be chosen
    }
    DrawIcon(a, icon);
    // An area takes precedence over the links: with one under the mouse, even an unknown one, no
    // link is tested.
    return;
  }

  const float mx = static_cast<float>(core::mouseX), my = static_cast<float>(core::mouseY);
  for (int32_t i = 1; i <= mapPictureCount; ++i) {
    const WorldMapPicture& p = mapPictures[static_cast<size_t>(i)];
    // A link picture is drawn only while the mouse is inside its rectangle. Where rectangles
    // overlap, the first link in the file wins.
    if (mx > p.left && mx < p.right && my > p.top && my < p.bottom) {
      Render(p.image, p.x, p.y, 0, 0, p.width, p.height);
      hoveredMapItem = p.targetWorld;
      return;
    }
  }
}

void WorldMapMouseDown(int32_t code) {
  core::skipNextRelease = false;
  if (code == 1) {
    if (hoveredMapItem >= 1 && hoveredMapItem < kHoveredArea) {
      ShowWorldMap(hoveredMapItem);
    } else if (hoveredMapItem > kHoveredArea && canAffordTravel) {
      const int32_t area = hoveredMapItem - kHoveredArea;
      // Areas are stored as a byte, so a larger number would wrap in the cast below and lead to
      // another area.
      if (area > 255) return;
      map::TakeTavos(travelPrice);
      TravelToLocation(shownWorld, static_cast<uint8_t>(area), 0);
    }
  } else if (code == 2) {
    // Code 2 goes up a level: to the parent if there is one, else from a map without links to
    // world 0, else to the overview, which does nothing outside developer mode.
    if (parentWorld >= 0) {
      ShowWorldMap(parentWorld);
    } else if (mapPictureCount <= 0) {
      ShowWorldMap(0);
    } else {
      ShowOverview();
    }
  }
}

void ResetWorldMap() {
  shownWorld = 0;
  parentWorld = -1;
  mapPictures.clear();
  mapPictureCount = 0;
  areaIcons.clear();
  areaIconCount = 0;
  hoveredMapItem = 0;
  travelPrice = 0;
  travelPriceText.clear();
  canAffordTravel = true;
  markerFalling = false;
  markerOffset = 0;
}

}  // namespace world
