// The monster-card collection: a card created into the inventory is
// recorded in the first set that lists its mob, and each set's bonus grows
// with the cards collected, reaching its full value when the set is whole.
#include <algorithm>

#include "base/round.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/mob.h"

namespace inventory {

namespace {

// The progress record holds sets 1..120 and members 0..10; a set or a member
// beyond those is not counted.
constexpr int32_t kMaxSets = 120;
constexpr int32_t kMaxMember = 10;

int32_t SetCount() {
  return std::min(mob::collectionSetCount, kMaxSets);
}

// The index of the set's last member that the progress record can hold, or
// -1 when the set lists none.
int32_t LastMember(const mob::CollectionSet& set) {
  int32_t last = std::min<int32_t>(set.lastMember, kMaxMember);
  while (last >= 0 && !set.members.Get(last)) --last;
  return last;
}

// The first set (in set order) with a member of that mob, and the member.
bool FindMember(int16_t mobId, int32_t& setIndex, int32_t& member) {
  for (int32_t s = 1; s <= SetCount(); ++s) {
    const mob::CollectionSet* set = mob::collectionSets.Get(s);
    if (!set) continue;
    for (int32_t j = 0; j <= LastMember(*set); ++j) {
      if (set->members[j].mobId == mobId) {
        setIndex = s;
        member = j;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int32_t RecalcCollectionSet(int32_t s) {
  const mob::CollectionSet* set = s >= 1 && s <= SetCount() ? mob::collectionSets.Get(s) : nullptr;
  if (!set) return 0;
  CollectionProgress& p = login::Current().collection[static_cast<size_t>(s)];
  int32_t last = LastMember(*set);
  if (last < 0) return p.values[0] = 0;
  double f = p.values[1] ? 0.25 : 0;
  bool whole = p.values[1] != 0;
  for (int32_t j = 1; j <= last; ++j) {
    bool has = p.values[static_cast<size_t>(1 + j)] != 0;
    if (has) f += 0.05;
    whole = whole && has;
  }
  if (whole) f = 1;
  p.values[0] = static_cast<uint8_t>(std::clamp(RoundHalfEven(f * set->fullBonus), 0, 255));
  return p.values[0];
}

void RecordCollectionCard(int16_t mobId) {
  int32_t s = 0, j = 0;
  if (!FindMember(mobId, s, j)) return;
  uint8_t& card = login::Current().collection[static_cast<size_t>(s)].values[static_cast<size_t>(1 + j)];
  if (card) return;
  card = 1;
  RecalcCollectionSet(s);
  RecalcCharacterStats(false);
}

bool IsCardUncollected(int16_t mobId) {
  int32_t s = 0, j = 0;
  if (!FindMember(mobId, s, j)) return false;
  return login::Current().collection[static_cast<size_t>(s)].values[static_cast<size_t>(1 + j)] == 0;
}

void RecalcAllCollectionSets() {
  for (int32_t s = 1; s <= SetCount(); ++s) RecalcCollectionSet(s);
}

bool IsCardCollected(int32_t s, int32_t member) {
  if (s < 1 || s > kMaxSets || member < 0 || member > kMaxMember) return false;
  return login::Current().collection[static_cast<size_t>(s)].values[static_cast<size_t>(1 + member)] != 0;
}

}  // namespace inventory
