// Timed effects: applying them with their exclusions, cures, immunities and
// the costs of the buff skills, ending them, and the once-a-second tick with
// poison, regeneration and the re-cast of toggled skills.
#include <algorithm>
#include <initializer_list>

#include "base/round.h"
#include "engine/core.h"
#include "items/inventory.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"
#include "world/world.h"

namespace skills {

// Keeps the character's timed effects: ApplyEffect decides whether one may start and appends it to
// activeEffects, RemoveEffect closes the gap when it ends, and TickEffects runs the countdowns
// once a second. The value arrays, indexed by effect id, must change together with that list.
// Skill hotkeys and the re-cast of toggled skills both go through ApplyEffect, so they obey the
// same refusals and costs. Starting or removing an effect just sets statsDirty, and the end of the
// tick recomputes the statistics once for all changes.
std::array<int32_t, 156> effectValues{};
std::array<int32_t, 156> effectValues2{};
std::array<float, 156> skillFactors{};
std::array<Countdown, 157> activeEffects{};
int32_t activeEffectCount = 0;
bool statsDirty = false;
int32_t tickCount = 0;

namespace {

// The item buffs that refuse to start while another effect of their group is
// active. A row lists the effect and the effects that exclude it.
struct Exclusion {
  int32_t id;
  // An initializer_list doesn't own its elements; they live as long as the table because the rows
  // are written directly in its initializer. A row filled in later from a local list would dangle.
  std::initializer_list<int32_t> refusedWhile;
};
// Excluded reads just the row of the effect being started, so each pair has to be entered in both
// rows. Effect 29 belongs to two groups: it excludes 15, 27 and 32 as well as 20 and 26, yet 15
// and 20 may run together. Effect 21 has no row and is never refused here.
const Exclusion kExclusions[] = {
    {15, {27, 29, 32}},
    {16, {28}},
    {17, {18, 23, 25, 31}},
    {18, {17, 23, 25, 31}},
    {19, {22, 24, 30, 33, 34}},
    {20, {26, 29}},
    {22, {19, 24, 30, 33, 34}},
    {23, {17, 18, 25, 31}},
    {24, {19, 22, 30, 33, 34}},
    {25, {17, 18, 23, 31}},
    {26, {20, 29}},
    {27, {15, 29, 32}},
    {28, {16}},
    {29, {15, 20, 26, 27, 32}},
    {30, {19, 22, 24, 33, 34}},
    {31, {17, 18, 23, 25}},
    {32, {15, 27, 29}},
    {33, {19, 22, 24, 30, 34}},
    {34, {19, 22, 24, 30, 33}},
};

// The ailments a remedy cures and keeps away while it runs.
struct Remedy {
  int32_t id;
  std::initializer_list<int32_t> cures;
};
// Each row is used twice: ApplyEffect ends the listed ailments when the remedy starts, and Immune
// refuses them while it runs.
const Remedy kRemedies[] = {
    {Effect::RemedyPoison, {1}},
    {Effect::Remedy2, {2}},
    {Effect::Remedy3, {3}},
    {Effect::Remedy5And6, {5, 6}},
    {Effect::UniversalRemedy, {1, 2, 3, 5, 6}},
};

bool Active(int32_t id) {
  return FindActiveEffect(id) != 0;
}

// Whether a running remedy keeps ailment `id` away.
bool Immune(int32_t id) {
  for (const Remedy& r : kRemedies) {
    if (std::find(r.cures.begin(), r.cures.end(), id) != r.cures.end() && Active(r.id)) return true;
  }
  return false;
}

bool Excluded(int32_t id) {
  for (const Exclusion& e : kExclusions) {
    if (e.id != id) continue;
    for (int32_t other : e.refusedWhile) {
      if (Active(other)) return true;
    }
  }
  return false;
}

// A buff skill's numbers at level L: value, second value, MP cost, duration.
struct Buff {
  int32_t value = 0, value2 = 0, cost = 0, duration = 0;
};
int32_t Band3(int32_t L) {
  // Level 10 gives band 1, level 11 band 2, level 30 band 3, and 0 or 31 gives 0.
  return L >= 1 && L <= 30 ? (L - 1) / 10 + 1 : 0;
}
// By the bands 1-10, 11-20, 21-30; `other` for level 0 and above 30.
int32_t ByBand(int32_t L, int32_t b1, int32_t b2, int32_t b3, int32_t other) {
  switch (Band3(L)) {
    case 1:
      return b1;
    case 2:
      return b2;
    case 3:
      return b3;
    default:
      return other;
  }
}

// The buff skills with rules of their own; false for any other id.
bool BuffOf(int32_t id, int32_t L, Buff& b) {
  // L is the skill level. The band formulas meet at their borders, so a change to one has to keep
  // that: for 104, level 10 gives 150 by either 15 * L or 10 * L + 50, and level 20 gives 250 by
  // either of the upper two.
  switch (id) {
    case 104:
      b = {ByBand(L, 15 * L, 10 * L + 50, 5 * L + 150, L), 0, ByBand(L, 8, 14, 17, 0), 15 * L};
      return true;
    case 107:
      // Half to even makes the top band climb unevenly: level 21 gives 30.5, rounded to 30 as at
      // level 20, while level 23 gives 31.5, rounded to 32.
      b = {ByBand(L, 2 * L, L + 10, RoundHalfEven(0.5 * L + 20), L), 0, ByBand(L, 12, 20, 25, 0), 8 * L};
      return true;
    case 108:
      b = {ByBand(L, 20 * L, 15 * L + 50, 10 * L + 150, L),
           ByBand(L, L, RoundHalfEven(0.6 * L) + 4, RoundHalfEven(0.4 * L) + 8, 0), ByBand(L, 15, 20, 30, 0),
           15 * L};
      return true;
    case 115:
      b = {L, 0, 5 * L, 10};
      return true;
    case 116:
      b = {L, 0, 5 * L, 4 * L};
      return true;
    case 141:
      b = {ByBand(L, 11 * L, 6 * L + 50, 3 * L + 110, L), 0, ByBand(L, 10, 20, 30, 0), 10 * L};
      return true;
    case 148: {
      static constexpr int32_t kCosts[] = {8, 10, 13, 16, 18, 20};
      // One cost per five levels: levels 1 to 5 cost 8, levels 26 to 30 cost 20. The range test
      // keeps the index within the table.
      int32_t cost = L >= 1 && L <= 30 ? kCosts[(L - 1) / 5] : 0;
      b = {L, 0, cost, 15 * L};
      return true;
    }
    default:
      return false;
  }
}

// Effects that refuse while their partner runs (or, for 115, while HP is full).
bool BuffRefused(int32_t id) {
  // Both partners of a pair need a case, since just the effect being started is looked up.
  switch (id) {
    case 104:
      return Active(108);
    case 108:
      return Active(104);
    case 115:
      return inventory::hp >= inventory::maxHp;
    case 116:
      return Active(141);
    case 141:
      return Active(116);
    default:
      return false;
  }
}

}  // namespace

int32_t FindActiveEffect(int32_t id) {
  for (int32_t i = 1; i <= activeEffectCount; ++i) {
    if (activeEffects[static_cast<size_t>(i)].id == id) return i;
  }
  return 0;
}

bool IsAnyEffectActive(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
  if (Active(a) || Active(b)) return true;
  for (int32_t id : {c, d, e, f}) {
    if (id != 0 && Active(id)) return true;
  }
  return false;
}

bool ApplyEffect(int32_t id, int32_t duration, int32_t value, int32_t source) {
  // The range test protects the array indexes below, and refusing a running id keeps one entry per
  // id. A running effect is therefore neither extended nor refreshed.
  if (id < 1 || id > Effect::Last || Active(id)) return false;
  int32_t value2 = 0;
  Buff buff;
  if (id == Effect::Poison) {
    if (Immune(id)) return false;
    // The caller's value is replaced by a hundredth of maximum HP, fixed at the start of the
    // poison: 1250 HP gives 12.5, rounded to 12 a second.
    value = RoundHalfEven(inventory::maxHp / 100.0);
    source = kPoisonSourceItem;
  } else if (id == 2 || id == 3 || id == 5 || id == 6) {
    if (Immune(id)) return false;
  } else if (id == Effect::Stun) {
    // Drops directions already held, so that a key pressed before the stun doesn't keep the
    // character moving.
    core::upHeld = core::downHeld = core::leftHeld = core::rightHeld = false;
    value = 1;
    source = kStunSourceItem;
  } else if (id == Effect::Ailment) {
    value = 1;
    source = kAilmentSourceItem;
  } else if (id >= Effect::RemedyPoison && id <= Effect::UniversalRemedy) {
    for (const Remedy& r : kRemedies) {
      if (r.id != id) continue;
      for (int32_t cured : r.cures) RemoveEffect(cured);
    }
  } else if (id >= 15 && id <= 34) {
    if (Excluded(id)) return false;
  } else if (BuffOf(id, value, buff)) {
    if (BuffRefused(id)) return false;
    // With too little MP the caller's duration stays. Skill casts pass 0, so the duration test
    // further down then refuses them without any cost.
    if (inventory::mp >= buff.cost) {
      inventory::mp -= buff.cost;
      duration = buff.duration;
      // 115 heals at once besides running: at level 10 it costs 50 MP, gives 40 HP and lasts 10
      // seconds.
      if (id == 115) AddHpMp(4 * value, 0);
    }
    value2 = buff.value2;
    value = buff.value;
  }
  // The last refusal; from here on the value arrays and the list are written together.
  if (duration <= 0) return false;
  const size_t i = static_cast<size_t>(id);
  effectValues[i] = value;
  effectValues2[i] = value2;
  // Incremented first because the list starts at element 1.
  Countdown& c = activeEffects[static_cast<size_t>(++activeEffectCount)];
  InitCountdown(c, id);
  c.source = source;
  AddCountdownSeconds(c, duration);
  statsDirty = true;
  return true;
}

void RemoveEffect(int32_t id) {
  int32_t at = FindActiveEffect(id);
  if (at == 0) return;
  effectValues[static_cast<size_t>(id)] = 0;
  effectValues2[static_cast<size_t>(id)] = 0;
  for (int32_t i = at; i < activeEffectCount; ++i) {
    // Shifting down, rather than moving the last entry into the gap, preserves the order of
    // application.
    activeEffects[static_cast<size_t>(i)] = activeEffects[static_cast<size_t>(i + 1)];
  }
  activeEffects[static_cast<size_t>(activeEffectCount)] = Countdown{};
  --activeEffectCount;
  statsDirty = true;
}

void ClearEffects() {
  effectValues.fill(0);
  effectValues2.fill(0);
  skillFactors.fill(0);
  activeEffects.fill(Countdown{});
  activeEffectCount = 0;
  // Unlike RemoveEffect this requests no recompute, so a caller that needs the statistics without
  // the ended effects must have them recalculated itself.
  statsDirty = false;
}

void Reset() {
  ClearEffects();
  tickCount = 0;
  restPicture = {};
  restPicturePos = {};
  restBob = {};
  restFigurePos = {};
  restExtra = {};
  restRecovery = {};
  restTickCount = 0;
}

void UseSkillSlot(int32_t n) {
  if (n < 1 || n > 20 || Active(Effect::Stun)) return;
  const SkillSlot& s = login::Current().skills[static_cast<size_t>(n - 1)];
  if (s.skillId == 0 || s.level == 0) return;
  const int32_t effect = Effect::FirstSkill + s.skillId;
  if (Active(effect)) return;
  // Duration 0 leaves the length to BuffOf, so a skill without a case there doesn't start. The
  // source is the slot number.
  ApplyEffect(effect, 0, s.level, n);
}

void AddHpMp(int32_t hp, int32_t mp) {
  inventory::hp = std::min(inventory::maxHp, inventory::hp + hp);
  inventory::mp = std::min(inventory::maxMp, inventory::mp + mp);
}

void Regenerate() {
  // Reset before the test, so a poisoned character loses this recovery and waits another ten ticks
  // for the next chance.
  tickCount = 0;
  if (IsAnyEffectActive(Effect::Poison, Effect::Ailment)) return;
  AddHpMp(inventory::hpRegen, inventory::mpRegen);
  // Picks one of the live mobs 1..liveCount; with none alive the previous value stays.
  if (mob::liveCount > 0) mob::ambusher = 1 + core::RandomInt(mob::liveCount);
}

void TickEffects() {
  if (++tickCount >= 10) Regenerate();

  // The map timer: a first-visit challenge is passed when it runs out, a
  // timed challenge is failed.
  Countdown& timer = map::MapEvent.timer;
  if ((timer.id == 1 || timer.id == 2) && TickCountdown(timer)) {
    const int32_t mode = timer.id;
    // Cleared before the calls below: TickCountdown keeps returning true at 00:00, so a timer left
    // set would end the challenge again every second.
    timer.id = 0;
    if (mode == 1) world::CompleteAreaChallenge();
    if (mode == 2) npc::WarpToLocation(map::MapEvent.challengeFailLocation);
  }

  // i advances just when the entry stays. RemoveEffect moves the next entry into position i, and
  // stepping on would cost that one its second.
  for (int32_t i = 1; i <= activeEffectCount;) {
    Countdown& c = activeEffects[static_cast<size_t>(i)];
    if (TickCountdown(c)) {
      RemoveEffect(c.id);
    } else {
      ++i;
    }
  }

  // Damage follows the expiry above, so the second in which poison ends does no harm: a poison of
  // 3 seconds hurts on two ticks.
  if (Active(Effect::Poison)) map::DamageCharacter(effectValues[Effect::Poison], 0);
  if (Active(Effect::Ailment)) map::DamageCharacter(effectValues[Effect::Ailment], 0);

  // Running after the expiry lets a toggled skill that ended in this tick restart at once, before
  // the statistics are recomputed without it. Each re-cast pays its MP again, and one that is
  // refused is tried again next second.
  if (!Active(Effect::Stun)) {
    const Character& ch = login::Current();
    for (size_t n = 0; n < ch.skills.size(); ++n) {
      const SkillSlot& s = ch.skills[n];
      if (s.skillId == 0 || s.buttonMode != 3) continue;
      const int32_t effect = Effect::FirstSkill + s.skillId;
      if (!Active(effect)) ApplyEffect(effect, 0, s.level, static_cast<int32_t>(n + 1));
    }
  }

  if (statsDirty) {
    inventory::RecalcCharacterStats(false);
    statsDirty = false;
  }
}

}  // namespace skills
