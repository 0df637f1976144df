// Routines of the item screens and item-related game rules that later work
// fills in; until then they do nothing.
#pragma once

#include <cstdint>

namespace inventory {
// Marks a monster card as collected (the collection rules fill this in).
void RecordCollectionCard(int16_t mobId);
}  // namespace inventory
