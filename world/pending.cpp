// Placeholder bodies of the world subsystem's pending routines and variables.
#include "world/pending.h"

namespace skills {
std::array<int32_t, 156> effectValues{};
}  // namespace skills

namespace world {
bool canAffordTravel = true;
}  // namespace world
