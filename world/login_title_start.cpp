// Leaving the title screen for the game: the loading fade, the preparation of
// the chosen character, and the request for the character's map.
#include "engine/core.h"
#include "items/inventory.h"
#include "story/npc.h"
#include "story/quest_manager.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"
#include "world/world.h"

namespace login {

void StartGame() {
  map::fadeState = map::Fade::StartingGame;
  map::fadeLevel = 0;
  core::screen = 25;
}

void PrepareCharacter() {
  if (currentCharacter < 1 || currentCharacter > 7) return;
  Character& ch = Current();
  // Element 0 holds the totals; one element follows per mob template.
  ch.killCounts.EnsureIndex(0, 0);
  if (mob::templateCount > ch.killCounts.upper()) ch.killCounts.EnsureIndex(mob::templateCount, 0);
  skills::ClearEffects();
  inventory::RecalcAllCollectionSets();
  npc::LoadStory();
}

void EnterGame() {
  if (currentCharacter < 1 || currentCharacter > 7) return;
  npc::RepairEntryPages();
  npc::SizeQuestStates();
  inventory::RecalcCharacterStats(true);
  world::SizeVisitedFlags();
  questManager::ResetQuestCards(false);
  Character& ch = Current();
  world::ShowWorldMap(ch.location.world);
  map::RequestMapChange(world::SetLocation(ch.location), 0, 0, true, 0.09f);
}

bool IsCurrentLocation(uint8_t worldIndex, uint8_t area, uint8_t sub) {
  if (currentCharacter < 0 || currentCharacter > 7) return false;
  return Current().location == Location{worldIndex, area, sub};
}

}  // namespace login
