// The live mobs of the current map: spawning them from the map's spawn
// record, their per-frame update, the lifecycle states from spawn to death
// and respawn, and the drops a death gives.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"
#include "world/world.h"

namespace mob {

// The mobs of the map in one list, each summoner followed by its own summons. Other code names a
// mob by its index plus 1, with 0 for none; a mob's parent and hoveredMob are such numbers.
// SpawnMapMobs appends and UnloadMapMobs empties, so a new map needs the unload first. In between
// no mob is removed: a dead one keeps its place and is spawned again in the same object. The
// update loop holds a reference to a mob across calls, so the list must not be reallocated while
// it runs.
std::vector<Mob> liveMobs;
int32_t liveCount = 0;
// Pictures shared by mobs whose templates have the same name. A mob's sprite number is the index
// plus 1, and the hit sound is loaded under the same number.
std::vector<MobSprite> sprites;
int32_t ambusher = 0;
int32_t hoveredMob = 0;
// How long the hovered mob's tag or bar still shows; UpdateAll sets it again while the pointer is
// on the mob and the overlay pass runs it down.
float hoverTime = 0;

namespace {

constexpr int32_t kKillEventNoteKey = 32767;

// Adds one mob without placing it; position and values come from Spawn. A summon sleeps until
// WakeSummons, and a kind of 0 or less spawns in the next update. A positive kind first waits:
// kind 5 at level 20 gives a base of 1005 and a timer of 100 + 1005 = 1105.
void AppendMob(int32_t templateId, int32_t parent, int16_t spawnNode) {
  const MobTemplate* t = Template(templateId);
  if (!t) return;  // ids outside the table place nothing
  Mob m;
  m.templateId = templateId;
  m.sprite = GetMobSprite(templateId, t->hitSound);
  m.parent = parent;
  m.spawnNode = spawnNode;
  m.respawnBase = t->kind + 1000;
  m.name = GetMobSpriteName(t->name);
  m.shownName = m.name;
  if (parent != 0) {
    m.action = State::Dormant;
  } else if (t->kind <= 0) {
    m.action = State::Spawn;
  } else {
    m.timer = static_cast<float>(t->level * 5 + m.respawnBase);
    m.action = State::Waiting;
  }
  liveMobs.push_back(std::move(m));
  liveCount = static_cast<int32_t>(liveMobs.size());
}

// Fills a mob from its template for a first spawn or a respawn. The object is reused, so whatever
// the last life changed has to be written again here.
void Spawn(Mob& m, int32_t index) {
  const MobTemplate& t = TemplateOf(m);
  const MobAction& first = t.actions[0];
  if (first.kind == Kind::Hover) m.height = static_cast<float>(core::RandomInt(first.parameter));
  m.action = State::Choose;
  m.offsetX = m.offsetY = 0;
  m.jumpOdds = 2;
  m.walkSpeed = 0;
  // Each spawn shortens the later waits by 100, down to 0: a base of 1000 is used up after ten
  // spawns.
  if (m.respawnBase > 0) m.respawnBase = std::max(0, m.respawnBase - 100);
  m.attackStyle = t.actions[kHurtSlot].attackStyle;
  m.fireFactor = t.fireFactor;
  m.coldFactor = t.coldFactor;
  m.lightningFactor = t.lightningFactor;
  m.holyFactor = t.holyFactor;
  m.poweredUp = false;
  m.calmNext = true;
  m.neverFlip = t.neverFlip;
  m.bobbing = t.bobAmplitude > 0;
  if (m.bobbing) {
    m.bobAmplitude = t.bobAmplitude;
    m.bobSpeed = t.bobSpeed;
    m.bobPhase = static_cast<float>(core::RandomInt(360));
  }
  m.turnAfter = false;
  // A summon appears where its summoner stands now and takes over the piece of ground under it, so
  // it needs no spawn node.
  if (m.parent != 0 && LiveMob(m.parent)) {
    const Mob& s = At(m.parent);
    m.x = s.x;
    m.y = s.y;
    m.segLeft = s.segLeft;
    m.segRight = s.segRight;
    m.segLeftX = s.segLeftX;
    m.segRightX = s.segRightX;
    m.slope = s.slope;
    m.facingRight = s.facingRight;
    // Slope and facing change sign together, as in Turn, so that the slope keeps matching the
    // direction the mob faces.
    if (core::RandomInt(2) == 0) {
      m.slope = -m.slope;
      m.facingRight = !m.facingRight;
    }
    m.node = s.node;
    m.aggressive = true;
  } else {
    m.facingRight = core::RandomInt(2) == 0;
    m.aggressive = false;
    PlaceOnSpawnNode(m);
  }
  (void)index;

  // One spawn in 50 of a kind 0 mob becomes a boss. Summons are left out because they were made
  // aggressive just above.
  const bool boss = core::RandomInt(50) == 0 && !m.aggressive && t.kind == 0;
  m.maxDrops = t.maxDrops;
  if (boss) {
    // The factor for the boss's money: grade 1 gives 4, so a minimum of 10 and a range of 5 become
    // 40 and 20, a drop of 40 to 60 before the money factor.
    const int32_t bonus = t.grade + 3;
    m.scale = 2;
    m.defence = (t.defence + 1) * (m.grade + 2);  // the grade held before this spawn
    m.avoid = (t.avoid + 1) * 2;
    m.accuracy = (t.accuracy + 1) * 2;
    m.weaponAttack = (t.weaponAttack + 1) * 2;
    m.magicAttack = (t.magicAttack + 1) * 2;
    m.stunAttack = static_cast<int16_t>(t.stunAttack + 10);
    m.anchorLeft = t.anchorLeft * 2;
    m.anchorRight = t.anchorRight * 2;
    m.hoverHalfWidth = t.hoverHalfWidth * 2;
    m.drawRise = (t.footOffset + t.height) * 2;
    m.hoverHeight = t.height * 2;
    m.nameColour = 210;
    m.shownName = m.name + " BOSS";
    m.maxHp = t.hp * 10;
    m.dropChance = t.dropChance + 50;
    m.grade = t.grade + 3;
    m.exp = t.exp * 10;
    m.maxDrops = t.maxDrops + 1;
    m.moneyMin = t.moneyMin * bonus;
    m.moneyRange = t.moneyRange * bonus;
  } else {
    // The same fields as in the boss branch, all written back, since this object may have been a
    // boss in its last life. A field added to one branch belongs in the other too.
    m.scale = 1;
    m.defence = t.defence;
    m.avoid = t.avoid;
    m.accuracy = t.accuracy;
    m.weaponAttack = t.weaponAttack;
    m.magicAttack = t.magicAttack;
    m.stunAttack = t.stunAttack;
    m.anchorLeft = t.anchorLeft;
    m.anchorRight = t.anchorRight;
    m.hoverHalfWidth = t.hoverHalfWidth;
    m.drawRise = t.footOffset + t.height;
    m.hoverHeight = t.height;
    m.nameColour = t.nameColour;
    m.shownName = m.name;
    m.maxHp = t.hp;
    m.dropChance = t.dropChance;
    m.grade = t.grade;
    m.exp = t.exp;
    m.moneyMin = t.moneyMin;
    m.moneyRange = t.moneyRange;
  }
  // Comes after both branches, because the boss's maximum differs from the template's.
  m.hp = m.maxHp;
}

// Drop rolls go on while R(100) stays below the drop chance, up to maxDrops,
// and never past the ten flying icons.
void CountFurtherDrops(Mob& m) {
  // dropCount is the index of the last drop, not a count: 0 means one icon, 9 all ten. The limits
  // are tested after a roll, so the first roll is made whatever maxDrops says.
  do {
    if (core::RandomInt(100) >= m.dropChance) break;
    m.dropCount += 1;
  } while (m.dropCount < m.maxDrops && m.dropCount < kMaxDrops - 1);
}

// From 340 to 379. DrawFlyingDrops holds an icon back until its timer falls below 341, so the
// spread makes the icons start one after another.
float DropTimer() {
  return static_cast<float>(340 + core::RandomInt(40));
}

// The item an ordered drop picks: the first entry, moving on while R(100)
// stays below the advance chance; 0 when the list is empty.
int16_t PickOrderedDrop(const MobTemplate& t, int32_t advanceChance) {
  // The stored count and the list's real length can differ, so the smaller one bounds the walk.
  // With three entries and a chance of 33 they come up in 67, about 22 and about 11 percent of the
  // picks; the last entry takes all that is left.
  int32_t count = std::min<int32_t>(t.orderedDropCount, t.orderedDrops.count());
  if (count <= 0) return 0;
  int32_t i = 1;
  while (i < count && core::RandomInt(100) < advanceChance) ++i;
  const int16_t* id = t.orderedDrops.Get(i);
  return id ? *id : 0;
}

void KillEvent(const MobTemplate& t) {
  map::MapEventRecord& e = map::MapEvent;
  // Only a map whose challenge asks for kills counts them.
  if (e.challengeKillsNeeded <= 0) return;
  e.challengeKills += 1;
  npc::ShowProgressNote(
      t.displayName + " " + std::to_string(e.challengeKills) + "/" + std::to_string(e.challengeKillsNeeded),
      kKillEventNoteKey);
  if (e.challengeKills >= e.challengeKillsNeeded) {
    // The countdown's id is cleared before the character is moved to the success location.
    e.timer.id = 0;
    npc::WarpToLocation(e.challengeSuccessLocation);
  }
}

// Drops first..dropCount: a roll of 1..grade + drop bonus gives a random
// drop, one below `tavosBelow` tavos, the rest an ordered drop. In a burst
// the same item twice becomes tavos instead (its icon is compared before the
// item is given).
void RollDrops(Mob& m, int32_t first, int32_t tavosBelow, int32_t advance, bool burst) {
  const MobTemplate& t = TemplateOf(m);
  // With grade 2 and a bonus of 3 this is 5. At a tavosBelow of 75, rolls 1 to 5 give a random
  // drop, 0 and 6 to 74 tavos, and 75 to 99 an ordered drop: 5, 70 and 25 percent.
  const int32_t luck = m.grade + inventory::dropBonus;
  for (int32_t i = first; i <= m.dropCount; ++i) {
    FlyingDrop& d = m.drops[static_cast<size_t>(i)];
    d.timer = DropTimer();
    const int32_t r = core::RandomInt(100);
    if (r >= 1 && r <= luck) {
      d.icon = RandomDrop(m);
    } else if (r < tavosBelow) {
      d.icon = TavosDrop(m);
    } else if (!burst) {
      d.icon = OrderedDrop(m, advance);
    } else {
      const int16_t id = PickOrderedDrop(t, advance);
      const int32_t icon = id ? itemManager::GetItemIcon(id) : 0;
      bool repeated = false;
      // Only the drops before this one are compared; this slot and the later ones may still hold
      // icons of an earlier death. Icon 0 never counts as a repeat.
      for (int32_t j = 0; j < i; ++j)
        repeated = repeated || (icon != 0 && m.drops[static_cast<size_t>(j)].icon == icon);
      d.icon = id == 0 || repeated ? TavosDrop(m) : itemManager::CreateItem(id, 0, 1, 0, 1);
    }
  }
}

// Settles a death once: the template's kind selects the drops and the next state, then the timer,
// EXP, kill record and events follow. Waiting leads to a respawn for a mob without a parent,
// DeadFinal to Dormant.
void Die(Mob& m) {
  const MobTemplate& t = TemplateOf(m);
  const int32_t luck = m.grade + inventory::dropBonus;
  m.dropCount = 0;
  switch (t.kind) {
    case -9:
      CountFurtherDrops(m);
      RollDrops(m, 0, 50, 50, true);
      m.action = State::Waiting;
      break;
    case -8:
      // No drops for this kind, and the return skips the timer, EXP, kill record and death event
      // below.
      m.dropCount = -1;
      m.action = State::Dormant;
      KillEvent(t);
      return;
    case -3:
      m.drops[0] = {DropTimer(), OrderedDrop(m, 33)};
      for (size_t i = 1; i <= 4; ++i) {
        m.drops[i].timer = DropTimer();
        // Unlike RollDrops this counts roll 0 as lucky too: a luck of 5 gives a random drop on 0
        // to 5, so 6 percent.
        m.drops[i].icon = core::RandomInt(100) > luck ? TavosDrop(m) : RandomDrop(m);
      }
      m.dropCount = 4;
      m.action = State::DeadFinal;
      break;
    case -2:
    case -1:
      m.drops[0] = {DropTimer(), OrderedDrop(m, 33)};
      m.action = t.kind == -2 ? State::DeadFinal : State::Waiting;
      break;
    default: {
      int32_t first = 0;
      MobSprite* s = m.sprite >= 1 && m.sprite <= static_cast<int32_t>(sprites.size())
                         ? &sprites[static_cast<size_t>(m.sprite - 1)]
                         : nullptr;
      const Character& c = login::Current();
      const KillCount* kills = c.killCounts.Get(m.templateId);
      // The kill count is read before RecordKill below is called for this death, so the kills
      // needed must already be on record when the mob dies.
      if (s && s->cardFlag && (kills ? kills->kills : 0) >= t.card.killsNeeded &&
          core::RandomInt(100) < t.card.chance) {
        m.drops[0].icon = itemManager::CreateItem(t.card.itemId, 0, 1, 0, 1);
        m.drops[0].timer = DropTimer();
        // The flag belongs to the sprite, so no mob sharing it can drop the card again until the
        // sprite is loaded anew.
        s->cardFlag = false;
        // The card holds slot 0 and the normal rolls start at slot 1, so the card comes on top of
        // at least one ordinary drop.
        m.dropCount = 1;
        first = 1;
      }
      CountFurtherDrops(m);
      RollDrops(m, first, 75, 33, false);
      m.action = State::Waiting;
      break;
    }
  }
  // At least 400, while a drop timer is at most 379 and both fall by the same step. The icons are
  // drawn only while the mob waits, so a shorter wait would cut off their fading. A base of 900 at
  // level 10 gives 1300 to 1350.
  m.timer = static_cast<float>(400 + m.respawnBase + core::RandomInt(t.level * 5 + 1));
  map::GiveExp(m.exp);
  npc::RecordKill(static_cast<int16_t>(m.templateId));
  if (m.deathEvent > 0) {
    // Copied and cleared before the call, so the entry starts once and an event set during the
    // call is not wiped out afterwards.
    int16_t quest = m.deathEvent;
    m.deathEvent = 0;
    npc::StartEntryByQuestId(quest, 0);
  }
  if (map::MapEvent.killEventActive) npc::CheckKillTarget();
}

// Sideways centre of each icon's arc: slot 0 stays in the middle, odd slots go right and even ones
// left.
constexpr std::array<int32_t, kMaxDrops> kArcOffset = {0, 30, -30, 45, -45, 60, -60, 75, -75, 90};
constexpr std::array<int32_t, kMaxDrops> kArcSpread = {0, 15, 15, 30, 30, 45, 45, 60, 60, 75};
// Where the arcs end: offset plus spread on the right, offset minus spread on the left, as 30 + 15
// = 45 and -30 - 15 = -45. Change one table without the others and the icons jump when they come
// to rest.
constexpr std::array<int32_t, kMaxDrops> kRestOffset = {0, 45, -45, 75, -75, 105, -105, 135, -135, 165};

// The icons of the last death: waiting, flying out in an arc, then resting
// and fading.
void DrawFlyingDrops(Mob& m) {
  for (int32_t i = 0; i <= m.dropCount && i < kMaxDrops; ++i) {
    FlyingDrop& d = m.drops[static_cast<size_t>(i)];
    if (d.timer < 0) continue;
    int32_t t = static_cast<int32_t>(d.timer);
    const size_t k = static_cast<size_t>(i);
    if (t >= 341) {
      d.timer -= core::stepBase;
      continue;
    }
    float x, y, opacity = 1;
    if (t >= 270) {
      // The phase puts each side at the right end of its half turn. In slot 1 the cosine goes from
      // about 1 at timer 340 to -1 at 270, so x runs from 15 to 45; slot 2 mirrors that.
      float phase = i == 0 ? 0.0f : (i % 2 ? 90.0f : 160.0f);
      x = m.x - core::cameraX + kArcOffset[k] - std::cos((d.timer + phase) * 0.04361f) * kArcSpread[k];
      // Starts about 30 above the mob's y, peaks at about 90 near timer 305 and is back at 30 by
      // 270, the height of the resting icons.
      y = m.y - core::cameraY - std::sin(d.timer * 0.08722f) * 30 - 60;
    } else {
      x = m.x - core::cameraX + kRestOffset[k];
      y = m.y - core::cameraY - 30;
      // Full at 269, where the rest begins, and 0 when the timer runs out.
      opacity = d.timer / 269.0f;
    }
    core::engine->RenderItem(d.icon, RoundHalfEven(x) - 23, RoundHalfEven(y), opacity, 46);
    d.timer -= core::stepBase;
  }
}

void Turn(Mob& m) {
  m.slope = -m.slope;
  m.facingRight = !m.facingRight;
}

// The per-frame update shared by the play screens and the passive ones.
void UpdateAll(bool full) {
  // Cleared on each update, also in the passive one, so a target lasts only while the pointer is
  // on a mob.
  map::targetMob = 0;
  int32_t hovered = 0;
  for (int32_t i = 1; i <= liveCount; ++i) {
    Mob& m = At(i);
    // Positive actions belong to a mob in play, negative ones to the lifecycle that RunMobState
    // handles.
    if (m.action > 0) {
      DrawMob(m);
      StepAction(i);
      if (full) RunAttackCooldown(i);
      m.timer -= core::stepBase;
      // The action is tested again because StepAction may have changed it; a mob that has just
      // died must not be sent back to choosing. Otherwise a new choice waits until both the timer
      // and the frame have run out.
      if (m.timer < 1 && m.frame < 0 && m.action > 0) {
        m.action = State::Choose;
        if (m.turnAfter) Turn(m);
      }
      if (full) {
        const float mx = static_cast<float>(core::mouseX), my = static_cast<float>(core::mouseY);
        const float sx = m.x - core::cameraX, sy = m.y - core::cameraY;
        if (my > sy - m.hoverHeight - m.height && my < sy - m.height &&
            mx > sx - m.hoverHalfWidth + m.offsetX && mx < sx + m.hoverHalfWidth + m.offsetX) {
          // A later mob overrides an earlier one, which fits the drawing order: it is the one seen
          // on top.
          hovered = i;
        }
      }
    }
    if (m.action < 0) RunMobState(i);
    // Stands after the lifecycle step, so a mob that has just spawned picks its first action in
    // the same frame.
    if (m.action == State::Choose) ChooseAction(i);
  }
  if (hovered != 0) {
    hoveredMob = hovered;
    hoverTime = 0.25f;
    // A mob in an action above 15 still shows its tag or bar but cannot be targeted.
    int32_t a = At(hovered).action;
    if (a >= 1 && a <= 15) map::targetMob = hovered;
  }
}

}  // namespace

// Turns a mob number into a pointer, or nullptr for 0 and numbers past the end. The pointer holds
// only until the list is reallocated or cleared.
Mob* LiveMob(int32_t index) {
  if (index < 1 || index > liveCount) return nullptr;
  return &liveMobs[static_cast<size_t>(index - 1)];
}

void EnterMapMobs() {
  // Effect 134 heals a share of the maximum HP on entering a map: a factor of 0.25 with 202 HP is
  // 50.5, rounded to the even 50.
  if (skills::effectValues[134] > 0) {
    skills::AddHpMp(RoundHalfEven(skills::skillFactors[134] * static_cast<double>(inventory::maxHp)), 0);
  }
  // Has to come before the spawning, which loads the new map's hit sounds. GetMobSprite loads a
  // sound only for a new sprite, so sprites left from the old map would stay silent.
  core::audio->DeleteHits();
  const Location here = login::Current().location;
  int32_t found = 0;
  for (int32_t i = 1; i <= spawnRecordCount && found == 0; ++i) {
    if (spawnRecords[i].map == here) found = i;
  }
  if (found == 0) {
    if (!spawnRecords.allocated()) spawnRecords.Allocate(1, 0);
    spawnRecordCount += 1;
    spawnRecords.Resize(spawnRecordCount);
    // Taken after the resize, which may move the records.
    SpawnRecord& rec = spawnRecords[spawnRecordCount];
    rec.map = here;
    rec.region = world::GetAreaRegion(here);
    found = spawnRecordCount;
    ImportFootholdText(found);
  }
  SpawnMapMobs(found);
}

void SpawnMapMobs(int32_t record) {
  // Set even when the record is missing. The markers, the area challenge and the jump-quest moves
  // find the map's footholds through this number.
  currentSpawnRecord = static_cast<int16_t>(record);
  const SpawnRecord* rec = spawnRecords.Get(record);
  if (!rec) return;
  // Every mob of the map is appended here, so no frame has to grow the list.
  int32_t wanted = 0;
  // Counts the mobs and summons the loop below will append. The two walks must agree on what they
  // include, or the reserve is too small.
  for (int32_t n = 1; n <= rec->nodeCount; ++n) {
    const FootholdNode* node = rec->nodes.Get(n);
    const MobTemplate* t = node ? Template(node->mob) : nullptr;
    if (!t) continue;
    wanted += 1;
    for (int32_t s = 18; s >= 14; --s) {
      if (t->actions[static_cast<size_t>(s)].kind == Kind::Summon) wanted += t->Summons(s).count();
    }
  }
  liveMobs.reserve(liveMobs.size() + static_cast<size_t>(wanted));
  for (int32_t n = 1; n <= rec->nodeCount; ++n) {
    const FootholdNode* node = rec->nodes.Get(n);
    // Checks the template here although AppendMob does so too: if nothing were appended, liveCount
    // would name the previous mob and the summons would get the wrong parent.
    if (!node || node->mob < 1 || !Template(node->mob)) continue;
    AppendMob(node->mob, 0, static_cast<int16_t>(n));
    // Right after the append the count is also the new mob's number, which its summons keep as
    // their parent.
    const int32_t summoner = liveCount;
    const MobTemplate& t = *Template(node->mob);
    for (int32_t s = 18; s >= 14; --s) {
      const MobAction& a = t.actions[static_cast<size_t>(s)];
      if (a.kind != Kind::Summon) continue;
      for (int16_t id : t.Summons(s)) AppendMob(id, summoner, 0);
    }
  }
}

int32_t GetMobSprite(int32_t templateId, int32_t hitSound) {
  const MobTemplate* t = Template(templateId);
  if (!t) return 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    // Matched by name, not id, so templates of one name share the picture, hit sound and card flag
    // of whichever was loaded first.
    if (sprites[i].templateName == t->name) return static_cast<int32_t>(i + 1);
  }
  MobSprite s;
  s.templateName = t->name;
  const int32_t index = static_cast<int32_t>(sprites.size() + 1);
  core::audio->LoadHit(index, hitSound);
  int32_t w = 0, h = 0, w2 = 0, h2 = 0;
  const std::string picture = "mob\\" + GetMobSpriteName(t->name);
  s.image = core::engine->LoadImage(picture, 0, 0, w, h);
  s.mirroredImage = core::engine->LoadImage(picture, 1, 0, w2, h2);
  s.pictureWidth = w;
  s.cardFlag = inventory::IsCardUncollected(static_cast<int16_t>(templateId));
  sprites.push_back(std::move(s));
  return index;
}

void UnloadMapMobs() {
  for (const MobSprite& s : sprites) {
    if (s.image) core::engine->Remove(s.image);
    // The sprites hold only handles, so the engine has to release the images before the list is
    // cleared.
    if (s.mirroredImage) core::engine->Remove(s.mirroredImage);
  }
  sprites.clear();
  liveMobs.clear();
  liveCount = 0;
  ambusher = 0;
  hoveredMob = 0;
  hoverTime = 0;
  map::targetMob = 0;
}

void UpdateMobs() {
  UpdateAll(true);
}

// Mobs still move, act and respawn here, but attack cooldowns stand still and the pointer is
// ignored.
void UpdateMobsPassive() {
  UpdateAll(false);
}

void RunMobState(int32_t index) {
  Mob& m = At(index);
  switch (m.action) {
    case State::Spawn:
      Spawn(m, index);
      return;
    case State::Died:
      Die(m);
      break;
    case State::Waiting:
    case State::DeadFinal:
      if (m.timer >= 1) {
        m.timer -= core::stepBase;
      } else if (m.action == State::DeadFinal || m.parent != 0) {
        // A summon does not respawn by itself; it sleeps until its summoner calls again through
        // WakeSummons.
        m.action = State::Dormant;
      } else {
        m.action = State::Spawn;
      }
      break;
    default:
      return;
  }
  // Tested after the step above, so drops appear in the frame of the death itself and stop once
  // the wait is over.
  if (m.action == State::DeadFinal || m.action == State::Waiting || m.action == State::Died)
    DrawFlyingDrops(m);
}

void DrawMob(const Mob& m) {
  const MobTemplate& t = TemplateOf(m);
  const MobSprite* s = m.sprite >= 1 && m.sprite <= static_cast<int32_t>(sprites.size())
                           ? &sprites[static_cast<size_t>(m.sprite - 1)]
                           : nullptr;
  if (!s) return;
  const int32_t column = RoundHalfEven(m.frame);
  const int32_t y = RoundHalfEven(m.y - core::cameraY - m.drawRise - m.height);
  if (!m.facingRight || m.neverFlip) {
    core::engine->RenderSize(s->image, RoundHalfEven(m.x - core::cameraX - m.anchorLeft + m.offsetX), y,
                             column * t.frameWidth, m.rowY, t.frameWidth, t.frameHeight, 1, m.scale, 0);
  } else {
    // In the mirrored picture the frames run from right to left. With a width of 400 and frames of
    // 50, frame 0 starts at 350 and frame 2 at 250.
    const int32_t sx = s->pictureWidth - RoundHalfEven(m.frame + 1) * t.frameWidth;
    core::engine->RenderSize(s->mirroredImage, RoundHalfEven(m.x - core::cameraX - m.anchorRight + m.offsetX),
                             y, sx, m.rowY, t.frameWidth, t.frameHeight, 1, m.scale, 0);
  }
}

void CalmAllMobs() {
  for (Mob& m : liveMobs) {
    m.aggressive = false;
    m.damageText1.timer = 0;
    m.damageToCharacter.timer = 0;
    m.hp = m.maxHp;
  }
}

// Wakes only the sleeping summons, so those still alive or waiting are not doubled. They are
// placed when RunMobState next handles them.
void WakeSummons(int32_t index) {
  for (Mob& m : liveMobs) {
    if (m.action == State::Dormant && m.parent == index) m.action = State::Spawn;
  }
}

// Each matching mob carries its own copy and starts the entry at its own death; 0 takes the event
// away.
void SetMobDeathEvent(int32_t templateId, int16_t questId) {
  for (Mob& m : liveMobs) {
    if (m.templateId == templateId) m.deathEvent = questId;
  }
}

void SummonMobs(int32_t, int32_t) {}

void StartAreaChallenge() {
  map::MapEventRecord& e = map::MapEvent;
  e.firstVisitLocation = login::Current().location;
  skills::InitCountdown(e.timer, 1);
  int32_t score = 0;
  if (const SpawnRecord* rec = spawnRecords.Get(currentSpawnRecord)) {
    for (int32_t n = 1; n <= rec->nodeCount; ++n) {
      const FootholdNode* node = rec->nodes.Get(n);
      const MobTemplate* t = node ? Template(node->mob) : nullptr;
      if (!t) continue;
      // Mobs below the character's level add nothing rather than taking time off. A mob 4 levels
      // higher that also has more HP than the character adds 5 seconds, for 10 in all with the
      // fixed 5.
      score += std::max(t->level - inventory::level, 0);
      if (t->hp > inventory::maxHp) score += 1;
      if (t->weaponAttack > inventory::weaponDefence) score += 1;
      if (t->accuracy > inventory::avoid) score += 1;
      if (t->kind > 100) score += 60;
    }
  }
  skills::AddCountdownSeconds(e.timer, 5 + score);
}

// ------------------------------------------------------------ drops

int32_t TavosDrop(const Mob& m) {
  // A minimum of 40, a range of 20 and a factor of 1.5 give 60 to 90. The money is credited at
  // once; the returned icon only shows how large the sum was.
  double amount =
      (m.moneyMin + core::RandomInt(m.moneyRange + 1)) * static_cast<double>(inventory::moneyFactor);
  Character& c = login::Current();
  c.money += Decimal::FromDouble(amount);
  if (amount >= 0 && amount <= 49) return 8811;
  if (amount >= 50 && amount <= 99) return 8812;
  if (amount >= 100 && amount <= 499) return 8813;
  if (amount >= 500 && amount <= 999) return 8814;
  return 8815;
}

int32_t OrderedDrop(const Mob& m, int32_t advanceChance) {
  const MobTemplate& t = TemplateOf(m);
  int16_t id = PickOrderedDrop(t, advanceChance);
  // An empty list pays tavos, so the slot still has an icon.
  if (id == 0) return TavosDrop(m);
  return itemManager::CreateItem(id, 0, 1, 0, 1);
}

int32_t RandomDrop(const Mob& m) {
  const MobTemplate& t = TemplateOf(m);
  int32_t count = std::min<int32_t>(t.randomDropCount, t.randomDrops.count());
  if (count <= 0) return TavosDrop(m);
  // Each entry is equally likely. The item gets the mob's own grade, which a boss has raised by 3,
  // but the template's level.
  const int16_t* id = t.randomDrops.Get(1 + core::RandomInt(count));
  if (!id) return TavosDrop(m);
  return itemManager::CreateItem(*id, 0, m.grade, 0, t.level);
}

// ------------------------------------------------------------ state

void Reset() {
  // The live mobs go first, since they look up their templates by id.
  UnloadMapMobs();
  templates.Free();
  templateCount = 0;
  collectionSets.Free();
  collectionSetCount = 0;
  spawnRecords.Free();
  spawnRecordCount = 0;
  currentSpawnRecord = 0;
  footholdsDirty = false;
}

}  // namespace mob
