// The mob tables that the card collection reads, empty until the mob
// database fills them.
#include "world/mob_tables_stand_in.h"

namespace mob {

codec::GrowArray<MobTemplate> templates;
codec::GrowArray<CollectionSet> collectionSets;
int32_t collectionSetCount = 0;

}  // namespace mob
