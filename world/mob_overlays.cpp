// What is drawn over the live mobs after the front layer: hit effects (which
// also carry chains on), damage numbers, the hovered mob's name tag or HP
// bar; and the spawn markers of the editor screens.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "world/map.h"
#include "world/mob.h"

namespace mob {

namespace {

constexpr int32_t kEffectAtlas = 6;
constexpr int32_t kBarAtlas = 2;
// Handed over for damage done to a mob; damage to the character is drawn with 0 instead.
constexpr int32_t kDamageCodeBase = 32;

// Goes over every live mob whatever its state, so the effect and numbers of a killing blow still
// play out. The passive pass only draws: it starts no chain hits and leaves the hovered mob alone.
void DrawOverlays(bool passive) {
  for (int32_t i = 1; i <= liveCount; ++i) {
    Mob& m = liveMobs[static_cast<size_t>(i - 1)];
    const MobTemplate& t = TemplateOf(m);
    const int32_t sx = RoundHalfEven(m.x - core::cameraX);
    const int32_t sy = RoundHalfEven(m.y - core::cameraY);
    HitEffect& e = m.hitEffect;
    if (e.active) {
      // The frames lie one below the other and the fraction is cut off: frame 2.7 at a height of
      // 60 reads 120 below the first.
      core::engine->Render(kEffectAtlas, sx - e.anchorX, RoundHalfEven(sy - m.height) - e.anchorY, e.sourceX,
                           e.sourceY + static_cast<int32_t>(e.frame) * e.height, e.width, e.height, 1);
      e.frame += e.step;
      if (e.frame >= e.frames) {
        // Cleared before the chain goes on, so an effect that the chain starts on this mob is not
        // switched off.
        e.active = false;
        if (e.hopsLeft > 0 && !passive) ChainHit(i);
      }
    }
    const int32_t rise = t.height + RoundHalfEven(m.height);
    const int32_t tx = RoundHalfEven(m.x - core::cameraX + m.offsetX);
    if (m.damageText1.timer > 0)
      d2d::DrawFloatingNumber(m.damageText1.text, m.damageText1.timer, tx, sy, rise, kDamageCodeBase);
    DamageText& second = m.damageText2;
    if (second.timer > 0) {
      if (second.delay > 0) {
        // The second number waits for its delay, then lands with its sound.
        second.delay -= core::stepBase;
        if (second.delay < 1) {
          second.delay = 0;
          core::audio->Hit(m.sprite);
        }
      } else {
        // Moved 3 to the right so that it does not lie exactly on the first number.
        d2d::DrawFloatingNumber(second.text, second.timer, tx + 3, sy, rise, kDamageCodeBase);
      }
    }
    if (m.damageToCharacter.timer > 0)
      d2d::DrawFloatingNumber(m.damageToCharacter.text, m.damageToCharacter.timer, tx, sy, 0, 0);
  }
  if (passive || hoveredMob == 0) return;
  // The number can outlive its mob, so it is looked up again; a mob that is dying or waiting gets
  // neither tag nor bar.
  if (Mob* h = LiveMob(hoveredMob)) {
    if (h->action > 0) {
      if (h->hp >= h->maxHp) {
        d2d::DrawNameTag(h->shownName, RoundHalfEven(h->x - core::cameraX),
                         RoundHalfEven(h->y - core::cameraY) + 5, h->nameColour);
      } else if (h->hp > 0) {
        DrawHpBar(*h);
      }
    }
  }
  // UpdateAll refills this while the pointer stays on the mob, so the tag lingers briefly after
  // the pointer leaves.
  hoverTime -= core::step0_01;
  if (hoverTime < 0) hoveredMob = 0;
}

}  // namespace

void DrawCombatOverlays() {
  DrawOverlays(false);
}

void DrawCombatOverlaysPassive() {
  DrawOverlays(true);
}

void DrawHpBar(const Mob& m) {
  const MobTemplate& t = TemplateOf(m);
  // Centres the 54 wide frame within the template's bar width: a width of 80 moves it 13 to the
  // right.
  const int32_t x = RoundHalfEven(m.x - core::cameraX - t.hoverHalfWidth + m.offsetX) + (t.barWidth - 54) / 2;
  const int32_t y = RoundHalfEven(m.y - core::cameraY + 8 - m.height);
  // Scaled to 50: 30 of 120 HP is 12.5, rounded to the even 12. Very low HP rounds to 0 and leaves
  // the frame empty.
  const int32_t fill = m.maxHp > 0 ? RoundHalfEven(static_cast<double>(m.hp) / m.maxHp * 50) : 0;
  if (fill > 0) core::engine->Render(kBarAtlas, x + 2, y + 2, 213, 53, fill, 8, 1);
  // The frame is drawn after the fill and so lies over it.
  core::engine->Render(kBarAtlas, x, y, 211, 41, 54, 12, 1);
}

void DrawMobMarkers() {
  map::targetMob = 0;
  const SpawnRecord* rec = spawnRecords.Get(currentSpawnRecord);
  for (int32_t i = 1; i <= liveCount; ++i) {
    const Mob& m = liveMobs[static_cast<size_t>(i - 1)];
    if (m.spawnNode == 0) break;
    const FootholdNode* n = rec && m.spawnNode <= rec->nodeCount ? rec->nodes.Get(m.spawnNode) : nullptr;
    if (!n) continue;
    const MobTemplate& t = TemplateOf(m);
    // The marker stands on the spawn node, not where the mob has walked to.
    const int32_t nx = n->x - core::cameraX, ny = n->y - core::cameraY;
    if (m.sprite >= 1 && m.sprite <= static_cast<int32_t>(sprites.size())) {
      core::engine->Render(sprites[static_cast<size_t>(m.sprite - 1)].image, nx - t.anchorLeft,
                           ny - t.height - t.footOffset, 0, 0, t.frameWidth, t.frameHeight, 1);
    }
    if (core::mouseX >= nx - t.hoverHalfWidth && core::mouseX <= nx + t.hoverHalfWidth &&
        core::mouseY <= ny && core::mouseY >= ny - t.height) {
      d2d::DrawNameTag(m.name, nx, ny + 5, t.nameColour);
      // Where markers overlap the last one drawn becomes the target.
      map::targetMob = i;
    }
  }
}

}  // namespace mob
