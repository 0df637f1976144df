// Empty bodies of the routines in world/pending.h.
#include "world/pending.h"

namespace inventory {
void RecalcCharacterStats(bool) {}
void LearnSkillFromBook(const Item&) {}
}  // namespace inventory

namespace skills {
std::array<int32_t, 156> effectValues{};
}  // namespace skills

namespace world {
bool canAffordTravel = true;
}  // namespace world
