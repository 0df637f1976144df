// Routines of the world subsystem that later work fills in; until then they
// do nothing.
#pragma once

#include "items/item.h"

namespace inventory {
// Recomputes the current character's derived statistics (the stats rules fill this in).
void RecalcCharacterStats(bool refill);
// Learns the skill a skill book teaches (the skill rules fill this in).
void LearnSkillFromBook(const Item& book);
}  // namespace inventory
