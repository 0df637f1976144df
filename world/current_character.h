// The character in play, as the world and map code reach it.
#pragma once

#include "world/character.h"
#include "world/title.h"

namespace world {
inline Character& CurrentCharacter() {
  return login::characters[static_cast<size_t>(login::currentCharacter)];
}
}  // namespace world
