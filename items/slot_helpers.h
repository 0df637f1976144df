// Small helpers shared by the slot, wear and scroll rules.
#pragma once

#include <cstdint>

#include "items/item.h"

namespace inventory {

// Weapon kinds with rules of their own: a katara is worn in the shield slot
// and pairs only with a dagger.
inline bool IsKatara(const Item& it) {
  return it.type == 1 && it.kind == 17;
}
inline bool IsDagger(const Item& it) {
  return it.type == 1 && it.kind == 10;
}
inline bool IsTwoHanded(const Item& it) {
  return it.type == 1 && it.tier > 4;
}

// Starts the success or failure animation over a slot.
void StartEffect(int32_t slot, int32_t sheetX, int32_t frames, int32_t offsetX);
// Plays one of the fixed sound effects when there is an audio player.
void PlayEffectSound(int32_t id);

}  // namespace inventory
