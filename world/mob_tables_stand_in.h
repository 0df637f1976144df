// The mob tables that the card collection reads: the mob types and the
// collection sets of "ui\ui_mob.dat". The mob database defines them; this
// header stands in for its declarations until it is part of the game.
#pragma once

#include <cstdint>

#include "base/codec.h"
#include "world/mob_records.h"

namespace mob {

extern codec::GrowArray<MobTemplate> templates;  // 1..templateCount; the index is the mob id
extern int32_t templateCount;
extern codec::GrowArray<CollectionSet> collectionSets;  // 1..collectionSetCount
extern int32_t collectionSetCount;

}  // namespace mob
