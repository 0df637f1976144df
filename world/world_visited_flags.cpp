// The current character's visited flags: sizing, bits, and what entering a
// map records.
#include "world/map.h"
#include "world/mob.h"
#include "world/world.h"

namespace world {

namespace {

// The flag word of a location's area, grown into the character's flags
// when it is not there yet; nullptr when the location names no area. The
// flags start at world 1 (world 0 is the world map's overview), as the save
// file requires.
int16_t* AreaWord(Character& c, const Location& l) {
  if (l.world < 1 || !FindArea(l)) return nullptr;
  c.visited.EnsureIndex(l.world, 1);
  VisitedFlags& v = c.visited[l.world];
  v.areas.EnsureIndex(l.area, 1);
  return v.areas.Get(l.area);
}

}  // namespace

void SizeVisitedFlags() {
  Character& c = login::Current();
  int32_t last = worlds.allocated() ? worlds.upper() : 0;
  if (last >= 1) c.visited.EnsureIndex(last, 1);
  for (int32_t w = 1; w <= last; ++w) {
    VisitedFlags& v = c.visited[w];
    int32_t areas = worlds[w].areaCount;
    if (areas >= 1) v.areas.EnsureIndex(areas, 1);
  }
}

void SetFlagBit(int16_t& word, int32_t n) {
  if (n < 1 || n > 16) return;
  word = static_cast<int16_t>(static_cast<uint16_t>(word) | (1u << (n - 1)));
}

bool TestFlagBit(int16_t word, int32_t n) {
  if (n < 1 || n > 16) return false;
  return (static_cast<uint16_t>(word) >> (n - 1)) & 1u;
}

bool RecordMapEntry() {
  Character& c = login::Current();
  const Location l = c.location;
  const Area* a = FindArea(l);
  // A location that names no area has no mobs to survive and no flags.
  bool known = a ? a->kind < 4 : true;
  if (l.world == 0) return known;
  if (mob::liveCount == 0) c.reviveLocation = l;
  int16_t* word = AreaWord(c, l);
  if (!word) return known;
  // Any bit set means something of the area was seen (bit 15 makes the
  // word negative, so the test is for not 0).
  known = known || *word != 0 || l.sub != 0;
  if (known) {
    ShowAreaIcon(l.area);
    SetFlagBit(*word, l.sub + 1);  // sub-maps 16 and above are not recorded
  } else {
    mob::StartAreaChallenge();
  }
  return known;
}

void CompleteAreaChallenge() {
  Character& c = login::Current();
  const Location l = map::MapEvent.firstVisitLocation;
  int16_t* word = AreaWord(c, l);
  if (!word) return;
  SetFlagBit(*word, 1);
  if (shownWorld == l.world) ShowAreaIcon(l.area);
}

}  // namespace world
