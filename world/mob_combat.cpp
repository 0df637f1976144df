// Combat between the character and the mobs: the character's attack with its
// hit roll, damage, criticals, elements and defence, the follow-ups (splash,
// double hits, chains), ammunition, and the mobs' attacks with their
// cooldown and aggression.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/skills.h"

namespace mob {

namespace {

// Shown when the hit roll fails, and also when a hit lands but its damage comes to nothing after
// defence or resistance.
const char* const kMissText = "-./";
const char* const kNoAmmoText = "JKL";
constexpr float kTextTime = 20;

// These three numbers index skills::effectValues; the last two also index skills::skillFactors,
// where effectValues holds the chance in percent and skillFactors the multiplier.
constexpr int32_t kSkillAggression = 142;
constexpr int32_t kSkillCritical = 146;
constexpr int32_t kSkillMpRecovery = 147;

int32_t Level(const Mob& m) {
  return TemplateOf(m).level;
}

// One row of the hit effects of atlas 6; a pair of values is chosen between
// with even chance.
struct EffectRow {
  int16_t skillId;
  // One index picks from all six pairs together, so size, source and anchor belong to the same
  // picture.
  std::array<int16_t, 2> width, height, sourceY, sourceX, anchorX, anchorY;
  int16_t frames, speed;
  // Both are 0 for effects that do not jump to another mob; ChainHit tests chainRange before it
  // passes an effect on.
  int16_t chainRange, hops;
  bool paired;
  bool columnRandom;  // source x = 80 x R(3)
};

constexpr EffectRow kEffects[] = {
    {2, {120, 110}, {93, 113}, {106, 106}, {350, 240}, {60, 48}, {65, 70}, 2, 7, 0, 0, true, false},
    {5, {120, 110}, {93, 113}, {106, 106}, {350, 240}, {60, 48}, {65, 70}, 2, 7, 65, 6, true, false},
    {14, {80, 80}, {79, 79}, {106, 106}, {0, 0}, {40, 40}, {40, 40}, 6, 10, 0, 0, false, true},
    {35, {105, 105}, {89, 89}, {580, 580}, {163, 163}, {52, 52}, {45, 45}, 5, 10, 0, 0, false, false},
    {38, {193, 193}, {192, 192}, {106, 106}, {540, 540}, {78, 78}, {100, 100}, 5, 10, 0, 0, false, false},
    {39, {50, 50}, {51, 51}, {538, 538}, {490, 490}, {27, 27}, {27, 27}, 4, 15, 0, 0, false, false},
    {50, {70, 70}, {72, 72}, {106, 106}, {470, 470}, {35, 35}, {35, 35}, 6, 10, 0, 0, false, false},
    {51, {70, 70}, {72, 72}, {106, 106}, {470, 470}, {35, 35}, {35, 35}, 6, 10, 0, 0, false, false},
    {52, {163, 163}, {95, 95}, {580, 580}, {0, 0}, {80, 80}, {46, 46}, 4, 10, 0, 0, false, false},
    {55, {120, 110}, {93, 113}, {292, 332}, {350, 240}, {60, 48}, {65, 70}, 2, 7, 65, 6, true, false},
};

const EffectRow* FindEffect(int32_t skillId) {
  for (const EffectRow& r : kEffects) {
    if (r.skillId == skillId) return &r;
  }
  return nullptr;
}

void StartEffect(Mob& m, const EffectRow& r, size_t v, int16_t hops) {
  HitEffect& e = m.hitEffect;
  e.width = r.width[v];
  e.height = r.height[v];
  e.sourceY = r.sourceY[v];
  e.sourceX = r.columnRandom ? 80 * core::RandomInt(3) : r.sourceX[v];
  e.anchorX = r.anchorX[v];
  // Half the template height moves the anchor with the size of the mob: a row value of 40 and a
  // height of 45 give 40 + 22 = 62, since 22.5 rounds to the even 22.
  e.anchorY = r.anchorY[v] + RoundHalfEven(TemplateOf(m).height * 0.5);
  e.frames = r.frames;
  e.frame = 0;
  e.step = core::step0_01 * r.speed;
  e.active = true;
  e.chainRange = r.chainRange;
  e.hopsLeft = hops;
  e.hitList.fill(0);
  // The list gets one entry per hop, clamped to the array so that ChainHit's loops over
  // hitListSize stay inside hitList.
  e.hitListSize = static_cast<int16_t>(std::clamp<int32_t>(hops, 0, static_cast<int32_t>(e.hitList.size())));
}

// Hands out the live profile, not the one in force when the hit was made; a kind other than Left
// or Right gets an empty profile.
const inventory::AttackProfile& ProfileOfKind(int16_t kind) {
  static const inventory::AttackProfile kNone{};
  if (kind == AttackKind::Left) return inventory::leftAttack;
  if (kind == AttackKind::Right) return inventory::rightAttack;
  return kNone;
}

int32_t AccuracyFor(int32_t element) {
  return element > 0 ? inventory::accuracy[1] : inventory::accuracy[0];
}

// A positive h hits without a roll. Otherwise h = 0 hits 99 times in 100, h = -30 needs a roll of
// 31 or more and hits 69 times, and from h = -99 down no roll is enough.
bool HitRoll(int32_t h) {
  return h > 0 || h + core::RandomInt(100) > 0;
}

// The damage of a hit after the element factor or the defence.
int32_t ElementDamage(const Mob& m, int32_t d, int32_t element) {
  switch (element) {
    case inventory::Element::Fire:
      return RoundHalfEven(d * static_cast<double>(m.fireFactor));
    case inventory::Element::Cold:
      return RoundHalfEven(d * static_cast<double>(m.coldFactor));
    case inventory::Element::Lightning:
      return RoundHalfEven(d * static_cast<double>(m.lightningFactor));
    case inventory::Element::Holy:
      return RoundHalfEven(d * static_cast<double>(m.holyFactor));
    case inventory::Element::Pure:
      return d;
    default:
      return d - m.defence;
  }
}

// Damage that got through: the number, the HP, and the hurt or dying
// reaction from template slot 19 or 20. Returns the new action.
int32_t ApplyDamage(Mob& m, int32_t d, DamageText& text, int16_t attackKind, int32_t stagger) {
  text.text = std::to_string(d);
  m.hp -= d;
  // A leap cut short by the hit lands where it had carried the mob, so the
  // mob stays on its chain when the next action clears the offsets.
  if (m.action == Kind::Leap) {
    m.x += m.offsetX;
    m.y += m.offsetY;
    m.offsetX = m.offsetY = 0;
  }
  int32_t slot;
  if (m.hp > 0) {
    m.action = Kind::Hurt;
    m.timer = 60;
    // The first hurt turns the mob on the character and sets a full cooldown before it strikes
    // back: at level 50 that is (150 - 10) x attackInterval, plus the stagger. A mob already
    // aggressive keeps its running cooldown, so repeated hits do not postpone its attack.
    if (!m.aggressive) {
      m.aggressive = true;
      m.attackCooldown = (150 - Level(m) / 5.0f) * inventory::attackInterval + static_cast<float>(stagger);
    }
    slot = kHurtSlot;
  } else {
    m.action = Kind::Dying;
    m.timer = 999;
    slot = kDyingSlot;
  }
  const MobAction& a = TemplateOf(m).actions[static_cast<size_t>(slot)];
  // The span from -0.4 to frames - 0.6 rounds to the frames 0 to frames - 1; with 4 frames it ends
  // at 3.4.
  m.frame = -0.4f;
  m.lastFrame = a.frames - 0.6f;
  m.frameStep = core::stepBase * a.frameSpeed;
  m.rowY = a.rowY;
  // Kept so that a later ChainHit from this mob can look up the profile that struck it.
  m.lastAttackKind = attackKind;
  return m.action;
}

void PlayHit(const Mob& m) {
  core::audio->Hit(m.sprite);
}

// The threshold is tested before rounding, so 0.9 is shown as a miss although it would round to 1.
// Negative damage from the formulas below ends here as a miss too.
void ShowOnCharacter(Mob& m, double damage) {
  m.damageToCharacter.timer = kTextTime;
  if (damage >= 1) {
    int32_t d = RoundHalfEven(damage);
    m.damageToCharacter.text = std::to_string(d);
    map::DamageCharacter(d, m.templateId);
  } else {
    m.damageToCharacter.text = kMissText;
  }
}

// Defence is subtracted flat: a draw of 0.5 with weaponAttack 100 and weaponDefence 30 gives 0.7 x
// 100 - 30 = 40. The result can be negative.
double StompDamage(const Mob& m) {
  float spread = 0.8f;
  return (core::RandomScaled(spread) + 0.2) * m.weaponAttack - inventory::weaponDefence;
}

// Here defence is a percentage: a draw of 0.5 with magicAttack 100 and magicDefence 20 gives 75 x
// 80% = 60. From 100 up nothing gets through.
double MagicDamage(const Mob& m) {
  float spread = 0.8f;
  return (core::RandomScaled(spread) + 0.25) * m.magicAttack * (100 - inventory::magicDefence) * 0.01;
}

}  // namespace

// A skill without a row, such as id 0, leaves an effect already running on the mob untouched.
void StartHitEffect(Mob& m, int32_t skillId) {
  const EffectRow* r = FindEffect(skillId);
  if (!r) return;
  size_t v = r->paired ? static_cast<size_t>(core::RandomInt(2)) : 0;
  StartEffect(m, *r, v, r->hops);
}

// Takes all of the count or nothing. When the stack runs out, the slot is emptied before the stats
// are recalculated, so the recalculation finds no ammunition equipped.
bool SpendAmmunition(int32_t count) {
  Character& c = login::Current();
  Item& ammo = c.Equip(inventory::Slot::Ammunition);
  if (ammo.count < count) return false;
  ammo.count -= count;
  if (ammo.count == 0) {
    ammo = inventory::emptyItem;
    inventory::RecalcCharacterStats(false);
  }
  return true;
}

void AttackMob(int32_t index, int32_t button) {
  // The stun that MobSkillAttack can put on the character blocks attacks here, before any cost is
  // paid.
  if (skills::effectValues[skills::Effect::Stun] == 1) return;
  Mob* target = LiveMob(index);
  if (!target || target->action <= 0) return;
  Mob& m = *target;
  const MobTemplate& t = TemplateOf(m);

  // A copy, so adding the second weapon below does not alter the shared profile, and a
  // recalculation after the last ammunition cannot change the damage of this attack.
  inventory::AttackProfile p;
  int16_t kind = AttackKind::Basic;
  if (t.kind == -8) {
    p.minimum = 1;
    kind = AttackKind::Plain;
  } else {
    const inventory::AttackProfile* skill =
        button == 1 ? &inventory::leftAttack : (button == 2 ? &inventory::rightAttack : nullptr);
    // A cost may not take the last HP: the skill needs more HP than it costs.
    if (skill && skill->slot != 0 && inventory::mp >= skill->mpCost && inventory::hp > skill->hpCost) {
      inventory::mp -= skill->mpCost;
      inventory::hp -= skill->hpCost;
      p = *skill;
      kind = button == 1 ? AttackKind::Left : AttackKind::Right;
    } else {
      // A skill the character cannot pay for falls back to the basic attack instead of cancelling
      // the click; element and skill id are reset so that no skill follow-up runs.
      p = inventory::basicAttack;
      p.element = inventory::Element::Physical;
      p.skillId = 0;
      // Both weapons go into a single roll: 10 to 15 and 5 to 8 become minimum 15 and range 8, so
      // 15 to 23, and the mob's defence is subtracted once.
      if (inventory::weaponClass == 4) {
        p.minimum += inventory::secondAttack.minimum;
        p.range += inventory::secondAttack.range;
      }
    }
  }
  if (p.ammoCost > 0 && !SpendAmmunition(p.ammoCost)) {
    m.damageText1.text = kNoAmmoText;
    m.damageText1.timer = kTextTime;
    return;
  }
  // For example accuracy 20, character level 30, mob level 40 and avoid 15 give h = -5, which
  // HitRoll turns into 94 hits in 100.
  const int32_t h = AccuracyFor(p.element) + inventory::level - t.level - m.avoid;
  const int32_t first =
      DamageMob(index, h, p.minimum, p.range, p.element, p.skillId, kind, m.damageText1, 0, true, p.stagger);

  switch (p.skillId) {
    case 35: {
      float delay = 0;
      // Rounded half to even, so a minimum of 15 becomes 8 but 25 becomes 12.
      const int32_t halfMin = RoundHalfEven(p.minimum / 2.0), halfRange = RoundHalfEven(p.range / 2.0);
      for (int32_t j = 1; j <= liveCount; ++j) {
        if (!IsInSplashRange(index, j, 30)) continue;
        // Each further mob is hit 25 later than the one before, so the numbers appear one after
        // another. Skill id 0 and stagger 0 mean no hit effect and no criticals for splash hits.
        delay += 25;
        DamageMob(j, h, halfMin, halfRange, p.element, 0, AttackKind::Basic, At(j).damageText2, delay, false,
                  0);
      }
      break;
    }
    case 38:
    case 39:
    case 51:
      // The second hit also follows a missed first one, which returns 0; only a killing hit
      // cancels it. It writes to damageText2 so that the first number stays visible.
      if (first != Kind::Dying) {
        const float delay = p.skillId == 39 ? 35.0f : 25.0f;
        DamageMob(index, h, p.minimum, p.range, p.element, p.skillId, kind, m.damageText2, delay,
                  p.skillId == 51, p.stagger);
      }
      break;
    default:
      break;
  }
}

// Returns the mob's new action, or 0 for a miss. The index must be valid, as the mob is used
// without a check.
int32_t DamageMob(int32_t index, int32_t hitBase, int32_t minimum, int32_t range, int32_t element,
                  int32_t skillId, int16_t attackKind, DamageText& text, float delay, bool withEffect,
                  int32_t stagger) {
  Mob& m = At(index);
  text.timer = kTextTime;
  text.delay = delay;
  if (HitRoll(hitBase)) {
    // The range is inclusive: minimum 10 and range 5 give 10 to 15.
    int32_t d = minimum + core::RandomInt(range + 1);
    const int32_t critChance = skills::effectValues[kSkillCritical];
    // The stagger doubles as the permission to be critical. The factor applies before defence: 40
    // x 1.5 - 20 = 40, where the other order would give 30.
    if (critChance > 0 && stagger > 0 && core::RandomInt(100) < critChance) {
      d = RoundHalfEven(skills::skillFactors[kSkillCritical] * static_cast<double>(d));
    }
    d = ElementDamage(m, d, element);
    if (d > 0) {
      const int32_t action = ApplyDamage(m, d, text, attackKind, stagger);
      if (withEffect) StartHitEffect(m, skillId);
      const int32_t mpChance = skills::effectValues[kSkillMpRecovery];
      // Rolled for every damaging call, so splash and second hits can restore MP as well; ChainHit
      // does not come through here.
      if (mpChance > 0 && core::RandomInt(100) < mpChance) {
        skills::AddHpMp(
            0, RoundHalfEven(skills::skillFactors[kSkillMpRecovery] * static_cast<double>(inventory::maxMp)));
      }
      PlayHit(m);
      return action;
    }
  }
  text.text = kMissText;
  return 0;
}

bool IsInSplashRange(int32_t source, int32_t other, int32_t radius) {
  if (source == other) return false;
  const Mob* a = LiveMob(source);
  const Mob* b = LiveMob(other);
  // Only the other mob's action is tested, so a source that the first hit has just set to dying
  // can still spread the splash.
  if (!a || !b || b->action < 1 || b->action > 18) return false;
  // The distance is the sum of both axes: 18 and 12 are within a radius of 30, 20 and 11 are not.
  return std::abs(RoundHalfEven(a->x - b->x)) + std::abs(RoundHalfEven(a->y - b->y)) <= radius;
}

// Passes the hit on mob index to one further mob. Mobs are numbered from 1, so 0 in the hit list
// marks a free entry; the mob is recorded before the search so that the chain does not pick it
// again.
void ChainHit(int32_t index) {
  Mob& a = At(index);
  HitEffect& from = a.hitEffect;
  for (int32_t e = 0; e < from.hitListSize; ++e) {
    if (from.hitList[static_cast<size_t>(e)] == 0) {
      from.hitList[static_cast<size_t>(e)] = static_cast<int16_t>(index);
      break;
    }
  }
  auto inList = [&](int32_t i) {
    for (int32_t e = 0; e < from.hitListSize; ++e) {
      if (from.hitList[static_cast<size_t>(e)] == i) return true;
    }
    return false;
  };
  int32_t next = 0;
  // Takes the lowest-numbered mob in reach, not the nearest. Reach is a box, tested per axis and
  // exclusive: with a chainRange of 65, 64 is inside and 65 is not.
  for (int32_t i = 1; i <= liveCount && next == 0; ++i) {
    const Mob& b = At(i);
    if (b.action <= 0 || inList(i)) continue;
    if (std::abs(RoundHalfEven(a.x - b.x)) < from.chainRange &&
        std::abs(RoundHalfEven(a.y - b.y)) < from.chainRange) {
      next = i;
    }
  }
  if (next == 0) return;
  Mob& b = At(next);
  const inventory::AttackProfile& p = ProfileOfKind(a.lastAttackKind);
  b.damageText1.timer = kTextTime;
  const int32_t h = AccuracyFor(p.element) + inventory::level - Level(b) - b.avoid;
  if (HitRoll(h)) {
    int32_t d = ElementDamage(b, p.minimum + core::RandomInt(p.range + 1), p.element);
    if (d > 0) {
      ApplyDamage(b, d, b.damageText1, a.lastAttackKind, 0);
      if (const EffectRow* r = FindEffect(p.skillId); r && r->chainRange > 0) {
        // StartEffect clears the list and sizes it by the hops left, so it must run before the
        // list is copied below.
        StartEffect(b, *r, 0, static_cast<int16_t>(from.hopsLeft - 1));
        if (p.skillId == 5) b.hitEffect.width = 122;
        // The whole list goes on with its size, so no later hop can hit a mob twice.
        b.hitEffect.hitList = from.hitList;
        b.hitEffect.hitListSize = from.hitListSize;
      }
      PlayHit(b);
      return;
    }
  }
  // A miss starts no effect on b, so the chain is not handed on.
  b.damageText1.text = kMissText;
}

void RunAttackCooldown(int32_t index) {
  Mob& m = At(index);
  m.attackCooldown -= core::step0_2;
  if (m.attackCooldown >= 0) return;
  const int32_t level = Level(m);
  // Renewed before anything else is decided, so every outcome below waits a full interval again:
  // 140 to 149 x attackInterval at level 50.
  m.attackCooldown = (core::RandomInt(10) + 150 - level / 5.0f) * inventory::attackInterval;
  const float sx = m.x - core::cameraX, sy = m.y - core::cameraY;
  const bool onScreen = sx > 0 && sx < core::kFrameWidth && sy > 0 && sy < core::kFrameHeight;
  // A mob out of view forgets its aggression and must win the roll below again.
  if (!onScreen) {
    m.aggressive = false;
    return;
  }
  if (m.aggressive) {
    MobAttack(index);
    return;
  }
  int32_t a;
  if (m.scale == 2) {
    a = 10;
  } else if (skills::effectValues[kSkillAggression] < 1) {
    a = m.grade;
  } else {
    a = m.grade - skills::effectValues[kSkillAggression];
  }
  const int32_t lead = a + level - inventory::level;
  // Grade 3 and level 12 against a level 10 character give a lead of 5, which wins on 0 to 5, or 6
  // times in 20; from 19 up it is certain. A mob that turns aggressive here strikes only when its
  // next cooldown ends.
  if (lead >= 0 && lead >= core::RandomInt(20)) m.aggressive = true;
  // The ambusher gets one strike without being aggressive, if twice its level exceeds the
  // character's avoid. The mark is cleared afterwards whether it struck or not.
  if (!m.aggressive && ambusher == index) {
    if (2 * level - inventory::avoid > 0) MobAttack(index);
  }
  if (ambusher == index) ambusher = 0;
}

void MobAttack(int32_t index) {
  Mob& m = At(index);
  if (m.attackStyle == 99) return;
  const int32_t h = Level(m) + m.accuracy - inventory::avoid - inventory::level;
  // The same odds as HitRoll, written as the miss case.
  if (h <= 0 && h + core::RandomInt(100) <= 0) {
    m.damageToCharacter.text = kMissText;
    m.damageToCharacter.timer = kTextTime;
    return;
  }
  enum { Stomp, Magic, Stun, None } kind = None;
  switch (m.attackStyle) {
    case 0:
      kind = Stomp;
      break;
    case 1:
      kind = Magic;
      break;
    case 2:
      kind = Stun;
      break;
    case 3:
      kind = core::RandomInt(2) == 0 ? Stomp : Magic;
      break;
    case 4:
      kind = core::RandomInt(2) == 0 ? Stomp : Stun;
      break;
    case 5:
      kind = core::RandomInt(2) == 0 ? Magic : Stun;
      break;
    case 6: {
      const int32_t r = core::RandomInt(3);
      kind = r == 0 ? Stomp : (r == 1 ? Magic : Stun);
      break;
    }
    default:
      return;
  }
  double damage = 0;
  if (kind == Stomp) {
    damage = StompDamage(m);
  } else if (kind == Magic) {
    damage = MagicDamage(m);
  } else {
    // stunAttack 40 against a resistance of 15 leaves 25, which succeeds on 0 to 25, or 26 times
    // in 100. Success applies the Poison effect in place of damage and shows no number; failure
    // leaves damage at 0 and is shown as a miss.
    const int32_t s = m.stunAttack - inventory::statusResistance;
    if (s > 0 && s >= core::RandomInt(100)) {
      skills::ApplyEffect(skills::Effect::Poison, RoundHalfEven(Level(m) * 0.25 + core::RandomInt(30)), 1,
                          m.templateId);
      return;
    }
  }
  ShowOnCharacter(m, damage);
}

// Unlike MobAttack there is no hit roll; the style comes from the template's action slot, not from
// the mob.
void MobSkillAttack(int32_t index, int32_t slot) {
  Mob& m = At(index);
  const MobTemplate& t = TemplateOf(m);
  if (slot < 0 || slot > 20) return;
  switch (t.actions[static_cast<size_t>(slot)].attackStyle) {
    case 0:
      // Adding the defence back once makes this twice the raw attack minus a single defence: 70
      // raw against 30 gives 2 x 40 + 30 = 110, the same as 140 - 30.
      ShowOnCharacter(m, 2 * StompDamage(m) + inventory::weaponDefence);
      break;
    case 1:
      ShowOnCharacter(m, 2 * MagicDamage(m));
      break;
    case 2:
      skills::ApplyEffect(skills::Effect::Stun, t.maxDrops, 1, m.templateId);
      break;
    default:
      break;
  }
}

}  // namespace mob
