// The character's vitals as combat and rewards change them: experience
// gained and damage taken.
#include <algorithm>
#include <cmath>

#include "engine/core.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/skills.h"

namespace map {

void GiveExp(int32_t amount) {
  Character& c = login::Current();
  if (c.level >= 200) return;
  c.exp +=
      Decimal::FromInt(static_cast<int64_t>(std::trunc(inventory::expFactor * static_cast<double>(amount))));
  const int32_t* need = itemManager::uiTables.expTable.Get(c.level);
  if (need && c.exp >= Decimal::FromInt(*need)) mob::LevelUp();
}

void DamageCharacter(int32_t damage, int32_t mobId) {
  inventory::hp -= damage;
  if (inventory::hp > 0) return;
  Character& c = login::Current();
  mob::CalmAllMobs();
  skills::ClearEffects();
  inventory::RecalcCharacterStats(false);
  if (mobId < 0) mobId = 0;
  if (!c.killCounts.Has(mobId)) c.killCounts.EnsureIndex(mobId, 0);
  c.killCounts[mobId].defeatedBy += 1;
  // The death screen and the revival are not in the game yet: the character
  // is refilled where it stands, as on a map with a kill event.
  inventory::hp = inventory::maxHp;
  inventory::mp = inventory::maxMp;
}

}  // namespace map

namespace skills {

void AddHpMp(int32_t hp, int32_t mp) {
  inventory::hp = std::min(inventory::maxHp, inventory::hp + hp);
  inventory::mp = std::min(inventory::maxMp, inventory::mp + mp);
}

}  // namespace skills
