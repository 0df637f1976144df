// Builds the mob file "ui\ui_mob.dat" from the `mob` and `collection`
// sections and the spawn and foothold file "ui\ui_fh.dat" from the `spawn`
// sections, with the game's own records and encoders.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/contentc/source_text.h"
#include "world/mob_records.h"

namespace content {

struct MobTables {
  std::vector<mob::MobTemplate> templates;  // ids 1.. in source order
  std::vector<mob::CollectionSet> sets;
  std::vector<mob::SpawnRecord> spawns;
};

// Mob names in `mob` sections, spawn nodes and summon lists are resolved to
// ids; every node link, chain and weight sum is checked.
MobTables BuildMobTables(const std::vector<Section>& sections);
std::vector<uint8_t> EncodeMobTables(const MobTables& t);
std::vector<uint8_t> EncodeFootholdTables(const MobTables& t);

}  // namespace content
