// Empty bodies of the routines in world/pending.h.
#include "world/pending.h"

namespace inventory {
void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
}  // namespace inventory
