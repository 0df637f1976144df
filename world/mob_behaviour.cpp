// Mob behaviour: choosing the next action slot, setting it up, stepping it
// each frame, and walking along the foothold chains of the map (turning at
// ends, jumping off ledges, taking branches at forks and merges).
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "base/round.h"
#include "engine/core.h"
#include "world/mob.h"

namespace mob {

namespace {

constexpr int32_t kLastSlot = 20;

// A node of the current map's graph; nullptr for 0 or an index outside
// 1..nodeCount, which walkers treat as the end of the chain.
const FootholdNode* NodeAt(int32_t n) {
  if (n < 1) return nullptr;
  const SpawnRecord* rec = spawnRecords.Get(currentSpawnRecord);
  if (!rec || n > rec->nodeCount) return nullptr;
  return rec->nodes.Get(n);
}

// Five equally likely results: v, or v shifted by one or two shares either way. With v 2 and share
// 0.05 they are 1.8, 1.9, 2.0, 2.1 and 2.2.
float Jitter(float v, float share) {
  const float a = share * v;
  switch (core::RandomInt(5)) {
    case 0:
      return v - a;
    case 1:
      return v + a;
    case 2:
      return v - 2 * a;
    case 3:
      return v + 2 * a;
    default:
      return v;
  }
}

// The weighted choice: R(101) less each slot's weight, from `from` in steps
// of `dir`, until the roll is used up; it never leaves slots 0..20.
int32_t WeightedSlot(const MobTemplate& t, int32_t from, int32_t dir) {
  // With weights 40, 30, 30 a roll of 65 falls to 25, then to -5, and picks the second slot. If
  // the weights run out before the roll does, the last slot in that direction is taken.
  int32_t r = core::RandomInt(101);
  int32_t slot = from;
  r -= t.actions[static_cast<size_t>(slot)].weight;
  while (r > 0) {
    int32_t next = slot + dir;
    if (next < 0 || next > kLastSlot) break;
    slot = next;
    r -= t.actions[static_cast<size_t>(slot)].weight;
  }
  return slot;
}

int32_t LeadingDigit(int32_t v) {
  while (v >= 10) v /= 10;
  return v;
}

// Templates and slots whose kind was already reported as unknown.
std::set<std::pair<int32_t, int32_t>> reportedSlots;

// A turn leaves the segment as it is: the mob walks back over it. Only the
// chain's true ends give a new jump chance.
void Turn(Mob& m, bool resetOdds = true) {
  m.facingRight = !m.facingRight;
  // Slope is the change of y per px travelled in the facing direction, so it changes sign with the
  // facing.
  m.slope = -m.slope;
  if (resetOdds) m.jumpOdds = 2;
}

// A roaming mob at a ledge or a branch jumps with chance 1 - 1/jumpOdds.
bool RoamerJumps(Mob& m) {
  if (m.action != Kind::Roam) return false;
  if (core::RandomInt(m.jumpOdds) == 0) return false;
  // After one jump the chance at the next ledge or branch rises from 1/2 to 4/5, until a chain end
  // or a new action sets the odds back to 2.
  m.jumpOdds = 5;
  // Falling lasts until AdvanceNode reaches the next node and turns it back into Roam.
  m.action = Kind::Falling;
  m.timer += 200;
  return true;
}

void PlayLoop(Mob& m) {
  m.frame += m.frameStep;
  // Frames run from -0.4 to frames - 0.6, so rounding gives the pictures 0 to frames - 1: with 4
  // frames the last value is 3.4, still picture 3.
  if (m.frame > m.lastFrame) m.frame = -0.4f;
}

// Advances a play-once action by `step`; false when it ended.
bool PlayOnce(Mob& m, float step) {
  m.frame += step;
  if (m.frame > m.lastFrame) {
    // Callers use the false result to skip the rest of their step, since the action is already
    // over.
    m.action = State::Choose;
    return false;
  }
  return true;
}

void Move(Mob& m, float s) {
  m.y += m.slope * s;
  if (m.facingRight) {
    m.x += s;
    // When the chain goes on, AdvanceNode puts the mob exactly on the node, so the overshoot does
    // not add up from segment to segment.
    if (m.x >= m.segRightX) AdvanceNode(m, false);
  } else {
    m.x -= s;
    if (m.x <= m.segLeftX) AdvanceNode(m, false);
  }
}

}  // namespace

float JitterSpeed5(float v) {
  return Jitter(v, 0.05f);
}

float JitterSpeed10(float v) {
  return Jitter(v, 0.1f);
}

void ChooseAction(int32_t index) {
  Mob& m = At(index);
  const MobTemplate& t = TemplateOf(m);
  if (m.aggressive) {
    if (m.calmNext) {
      // An aggressive action is followed by one ordinary choice, so the mob never takes two in a
      // row from the aggressive branch.
      m.calmNext = false;
    } else {
      // The aggressive choice scans down from slot 19, whose own weight is the chance of no
      // aggressive action: landing there falls through to the ordinary choice below.
      int32_t slot = WeightedSlot(t, kHurtSlot, -1);
      // A mob already powered up treats this pick as no aggressive action, so this branch does not
      // add the bonuses a second time.
      if (m.poweredUp && t.actions[static_cast<size_t>(slot)].kind == Kind::PowerUp) slot = kHurtSlot;
      if (slot < kHurtSlot) {
        ApplyActionSlot(m, slot);
        m.calmNext = true;
        return;
      }
    }
  }
  int32_t slot = -1;
  if (m.nextHint < 0) {
    const int32_t v = std::abs(m.nextHint);
    // A negative hint offers two slots, its first and last digit, counted from 1: -25 gives slot 1
    // or slot 4 with equal chance.
    const int32_t digit = core::RandomInt(2) == 0 ? LeadingDigit(v) : v % 10;
    slot = digit - 1;
  } else if (m.nextHint > 0) {
    slot = m.nextHint - 1;
  }
  // A hint that names no slot (a digit 0, a number past 21) takes the
  // weighted choice.
  if (slot < 0 || slot > kLastSlot) slot = WeightedSlot(t, 0, 1);
  ApplyActionSlot(m, slot);
}

// Sets up everything StepAction needs for the slot. The slot indexes the template's actions
// unchecked, so callers must pass 0..20.
void ApplyActionSlot(Mob& m, int32_t slot) {
  const MobTemplate& t = TemplateOf(m);
  const MobAction& a = t.actions[static_cast<size_t>(slot)];
  const float k = core::stepBase;
  m.action = a.kind;
  // Kept for the ChooseAction call that follows this action.
  m.nextHint = a.next;
  m.lastFrame = a.frames - 0.6f;
  m.keyFrame = a.keyFrame;
  m.rowY = a.rowY;
  m.frame = -0.4f;
  m.jumpOdds = 2;
  m.offsetX = 0;
  m.turnAfter = false;
  m.frameStep = k * a.frameSpeed;
  switch (a.kind) {
    case Kind::Stand:
      m.timer = static_cast<float>(200 + core::RandomInt(800));
      if (m.aggressive) {
        const float sx = m.x - core::cameraX;
        // An aggressive mob turns only when it faces away from the middle of the screen, x 400; a
        // calm one turns one time in five.
        m.turnAfter = (!m.facingRight && sx < 400) || (m.facingRight && sx > 400);
      } else {
        m.turnAfter = core::RandomInt(5) == 0;
      }
      break;
    case Kind::Pose:
    case Kind::Stand4:
    case Kind::Once:
      m.timer = static_cast<float>(300 + core::RandomInt(600));
      break;
    case Kind::Idle:
      m.timer = static_cast<float>(300 + core::RandomInt(600));
      m.frameStep = core::step1_5 * a.frameSpeed;
      break;
    case Kind::Rise:
      m.timer = 800;
      m.walkSpeed = k * JitterSpeed5(t.walkSpeed);
      break;
    case Kind::Walk:
      m.timer = static_cast<float>(200 + core::RandomInt(800));
      m.walkSpeed = k * JitterSpeed5(t.walkSpeed);
      break;
    case Kind::Leap: {
      m.timer = static_cast<float>(200 + core::RandomInt(800));
      const float p = a.parameter * (m.scale == 2 ? 1.5f : 1.0f);
      // Spreads the leap's length over the whole frame range. With 6 frames the range is 5.4 + 0.4
      // = 5.8, so a length of 58 at 0.1 frame a step moves 1 px a step for 58 steps.
      m.actionValue = m.frameStep * p / (m.lastFrame + 0.4f);
      break;
    }
    case Kind::Roam:
      m.timer = static_cast<float>(200 + core::RandomInt(800));
      m.frameStep = k * JitterSpeed10(a.frameSpeed);
      m.walkSpeed = k * JitterSpeed5(t.walkSpeed);
      break;
    case Kind::Hop:
      m.timer = static_cast<float>(200 + core::RandomInt(800));
      m.actionValue = a.parameter;
      // Not scaled by k here, unlike the other walks: StepAction scales the hop speed when it
      // moves the mob.
      m.walkSpeed = JitterSpeed5(t.walkSpeed);
      break;
    case Kind::Dash:
      m.timer = static_cast<float>(50 + core::RandomInt(200));
      m.walkSpeed = k * JitterSpeed5(t.walkSpeed);
      break;
    case Kind::Hover: {
      m.timer = static_cast<float>(50 + core::RandomInt(200));
      m.frameStep = k * JitterSpeed10(a.frameSpeed);
      m.walkSpeed = k * JitterSpeed5(t.walkSpeed);
      const float p = a.parameter;
      // Picks a height within half the range of the current one, held to 0..p. With p 40 and
      // height 30 the raw target is 10 to 49, and anything above 40 becomes 40.
      float target = static_cast<float>(core::RandomInt(a.parameter)) - p / 2 + m.height;
      target = std::clamp(target, 0.0f, p);
      m.actionValue = target;
      m.hoverDirection = target > m.height ? 1 : (target < m.height ? -1 : 0);
      break;
    }
    case Kind::Stand13:
      m.timer = static_cast<float>(100 + core::RandomInt(400));
      break;
    case Kind::SlowFrame:
      m.timer = static_cast<float>(300 + core::RandomInt(600));
      m.actionValue = a.parameter;
      break;
    case Kind::PowerUp:
      // PlayOnce ends this action when its frames have run out.
      m.timer = 10000;
      m.poweredUp = true;
      m.defence += a.args.value;
      m.avoid += a.args.avoidBonus;
      m.accuracy += a.args.accuracyBonus;
      // The factors stop at 0, so a reduction larger than the factor cannot turn it negative.
      m.fireFactor = std::max(0.0f, m.fireFactor - a.args.reduction);
      m.coldFactor = std::max(0.0f, m.coldFactor - a.args.reduction);
      m.lightningFactor = std::max(0.0f, m.lightningFactor - a.args.reduction);
      m.holyFactor = std::max(0.0f, m.holyFactor - a.args.reduction);
      break;
    case Kind::SkillAttack:
    case Kind::Summon:
      m.timer = 10000;
      // Doubles as the mark that the effect is still pending; StepAction clears it when the key
      // frame fires.
      m.summonSlot = static_cast<uint8_t>(slot);
      break;
    default:
      // An unknown kind is reported once per template and slot; the mob
      // chooses again when the timer of its last action has run out.
      if (reportedSlots.insert({m.templateId, slot}).second) {
        core::CriticalMessage("not found: " + std::to_string(a.kind) + ":" + std::to_string(slot));
      }
      break;
  }
}

void StepAction(int32_t index) {
  Mob& m = At(index);
  const float k = core::stepBase;
  switch (m.action) {
    case Kind::Stand:
    case Kind::Stand4:
    case Kind::Stand13:
    case Kind::Hurt:
      PlayLoop(m);
      // Speed left over from an earlier action runs down, so the mob slides to a halt instead of
      // stopping dead.
      m.walkSpeed -= core::step0_05;
      if (m.walkSpeed > 0) Move(m, m.walkSpeed);
      break;
    case Kind::Pose:
      // Plays forward once and holds the last picture until the timer runs out.
      if (m.frame < m.lastFrame) m.frame = std::min(m.frame + m.frameStep, m.lastFrame);
      if (m.timer < 1) m.frame = -0.4f;
      break;
    case Kind::Idle:
      PlayLoop(m);
      // Past the key frame, each step has a one in eight chance of going back to picture 1, so the
      // early pictures repeat irregularly; near the end of the timer this stops and the loop plays
      // through.
      if (m.frame > m.keyFrame && m.timer > 10 && core::RandomInt(8) == 0) m.frame = 0.6f;
      break;
    case Kind::Rise:
      if (PlayOnce(m, m.frameStep)) m.y += m.walkSpeed * m.slope;
      break;
    case Kind::Walk:
    case Kind::Roam:
    case Kind::Dash:
      PlayLoop(m);
      Move(m, m.walkSpeed);
      break;
    case Kind::Leap: {
      m.frame += m.frameStep;
      // During a leap x and y stay at the take-off point and the offsets carry the movement, so
      // the place to test against the segment is x + offsetX.
      m.offsetY += m.slope * m.actionValue;
      m.offsetX += m.facingRight ? m.actionValue : -m.actionValue;
      const bool reached = m.facingRight ? m.x + m.offsetX >= m.segRightX : m.x + m.offsetX <= m.segLeftX;
      if (reached) {
        const bool wasRight = m.facingRight;
        // keepX is needed because offsetX still counts from the old x; snapping x to the node
        // would add the distance twice.
        AdvanceNode(m, true);
        m.offsetY = 0;
        if (m.facingRight != wasRight) {
          const FootholdNode* n = NodeAt(m.node);
          // After a turn x is moved beyond the node and the offset reversed, so their sum is the
          // node itself: node 500 with offset 30 gives x 530 and offset -30.
          if (n) m.x = n->x + m.offsetX;
          m.offsetX = -m.offsetX;
        }
      }
      if (m.frame > m.lastFrame) {
        m.frame = -0.4f;
        // Folding the offsets into the position at the end of a cycle leaves the sum unchanged, so
        // the mob does not jump when the next cycle starts.
        m.x += m.offsetX;
        m.y += m.offsetY;
        m.offsetX = m.offsetY = 0;
      }
      break;
    }
    case Kind::Hop:
      PlayLoop(m);
      // The cast cuts towards zero, so -0.4 already counts as picture 0. Full speed is set on the
      // take-off picture and then decays to about 0.2.
      if (static_cast<int32_t>(m.frame) == static_cast<int32_t>(m.actionValue)) {
        m.hopSpeed = m.walkSpeed;
      } else if (m.hopSpeed > 0.2f) {
        m.hopSpeed -= core::step0_02;
      }
      Move(m, k * m.hopSpeed);
      break;
    case Kind::Hover:
      // Height falls only after the key frame and grows only before it, in half steps. It can pass
      // the target by less than 0.5 and then rests.
      if (m.hoverDirection == -1 && m.frame > m.keyFrame && m.actionValue < m.height) m.height -= 0.5f;
      if (m.hoverDirection == 1 && m.frame < m.keyFrame && m.actionValue > m.height) m.height += 0.5f;
      PlayLoop(m);
      Move(m, m.walkSpeed);
      break;
    case Kind::Once:
      PlayOnce(m, m.frameStep);
      break;
    case Kind::SlowFrame:
      // The picture named by the slot's parameter advances by the small step, so it stays on view
      // longer than the others.
      PlayOnce(m,
               RoundHalfEven(m.frame) == static_cast<int32_t>(m.actionValue) ? core::step0_01 : m.frameStep);
      break;
    case Kind::PowerUp:
      PlayOnce(m, m.keyFrame > 0 && RoundHalfEven(m.frame) == static_cast<int32_t>(m.keyFrame)
                      ? core::step0_02
                      : m.frameStep);
      break;
    case Kind::SkillAttack:
      // A key frame lasts several steps, so summonSlot is cleared on the first of them and the
      // attack starts once. The slot is copied before it is cleared.
      if (PlayOnce(m, m.frameStep) && std::floor(m.frame) == m.keyFrame && m.summonSlot != 0) {
        const int32_t slot = m.summonSlot;
        m.summonSlot = 0;
        MobSkillAttack(index, slot);
      }
      break;
    case Kind::Summon:
      if (PlayOnce(m, m.frameStep) && std::floor(m.frame) == m.keyFrame && m.summonSlot != 0) {
        m.summonSlot = 0;
        WakeSummons(index);
      }
      break;
    case Kind::Dying:
      m.frame += m.frameStep;
      if (m.frame > m.lastFrame) m.action = State::Died;
      break;
    case Kind::Falling:
      m.timer += k;
      if (m.frame > 0.5f) {
        m.frame += 1.5f * m.frameStep;
        if (m.frame > m.lastFrame) m.frame = -0.4f;
      } else {
        m.frame += m.frameStep;
      }
      // A level landing segment is walked as a descending one, so the fall
      // always reaches the next node and ends.
      if (m.slope >= 0 || m.frame < 0.6f) Move(m, m.walkSpeed);
      break;
    default:
      break;
  }
  if (m.bobbing) {
    // The sine is added to the height at each step, not set as the height. The sum cancels over a
    // full turn: speed 90 and amplitude 2 add 0, 2, 0 and -2.
    m.height += std::sin(m.bobPhase * 3.14159265f / 180.0f) * m.bobAmplitude;
    m.bobPhase += m.bobSpeed;
    if (m.bobPhase > 359) m.bobPhase -= 360;
  }
}

void PlaceOnSpawnNode(Mob& m) {
  m.node = m.spawnNode;
  // Zero ends make AdvanceNode keep the spawn node as the node reached.
  m.segLeft = m.segRight = 0;
  AdvanceNode(m, false);
  bool filled = false;
  const FootholdNode* n = NodeAt(m.node);
  // Ends still 0 mean that AdvanceNode only turned the mob. Its facing is already reversed here,
  // so the segment is built on the other side: an end node met facing right gets prev as left end
  // and itself as right end.
  if (m.segLeft == 0) {
    m.segLeft = m.facingRight ? m.node : (n ? n->prev : 0);
    filled = true;
  }
  if (m.segRight == 0) {
    m.segRight = m.facingRight ? (n ? n->next : 0) : m.node;
    filled = true;
  }
  if (filled) SetSegment(m, false);
}

void SetSegment(Mob& m, bool keepX) {
  const FootholdNode* here = NodeAt(m.node);
  const FootholdNode* left = NodeAt(m.segLeft);
  const FootholdNode* right = NodeAt(m.segRight);
  // A segment with a missing end collapses onto the node the mob stands on.
  if (!left) left = here;
  if (!right) right = here;
  if (!left || !right) {
    m.slope = 0;
    return;
  }
  m.segLeftX = left->x;
  m.segRightX = right->x;
  // y grows downwards, so a positive slope descends in the facing direction. From (100, 200) to
  // (200, 250) it is 0.5 facing right and -0.5 facing left.
  const int32_t dy = m.facingRight ? right->y - left->y : left->y - right->y;
  const int32_t dx = std::abs(m.segRightX - m.segLeftX);
  // Ends at the same x would divide by zero, so they count as level.
  m.slope = dy == 0 || dx == 0 ? 0.0f : static_cast<float>(dy) / static_cast<float>(dx);
  if (here) {
    m.y = here->y;
    if (!keepX) m.x = here->x;
  }
}

// Called when a mob reaches the end of its segment: makes that end the current node, then turns
// there or sets up the segment beyond it. Turning leaves both position and segment ends alone.
void AdvanceNode(Mob& m, bool keepX) {
  const int16_t reached = m.facingRight ? m.segRight : m.segLeft;
  if (reached > 0) m.node = reached;
  const FootholdNode* n = NodeAt(m.node);
  if (!n) {
    Turn(m);
    return;
  }
  uint8_t type = n->type;
  // This must come before the jump tests below, which may set Falling again for the segment ahead.
  // The landing node counts as plain, so a mob never turns or jumps on the node it lands on.
  if (m.action == Kind::Falling) {
    m.action = Kind::Roam;
    type = NodeType::Plain;
  }
  if (m.facingRight) {
    if (type == NodeType::End) return Turn(m);
    // Walkers turn here and only a jumping roamer goes on. The odds are kept, so a raised chance
    // still holds at the next ledge.
    if (type == NodeType::EndOrGo && !RoamerJumps(m)) return Turn(m, false);
    int16_t to = n->next;
    if (type == NodeType::Fork) {
      const FootholdNode* next = NodeAt(n->next);
      const bool levelNext = next && next->y == n->y;
      // Walkers take next when it is level with the node and alt otherwise; a jump takes the other
      // branch.
      to = levelNext ? n->next : n->alt;
      if (RoamerJumps(m)) to = levelNext ? n->alt : n->next;
    }
    // A missing link is the end of the chain.
    if (!NodeAt(to)) return Turn(m);
    m.segLeft = m.node;
    m.segRight = to;
  } else {
    // The mirror of the case above: prev takes the place of next, and Start, StartOrGo and Merge
    // that of End, EndOrGo and Fork.
    if (type == NodeType::Start) return Turn(m);
    if (type == NodeType::StartOrGo && !RoamerJumps(m)) return Turn(m, false);
    int16_t to = n->prev;
    if (type == NodeType::Merge) {
      const FootholdNode* prev = NodeAt(n->prev);
      const bool levelPrev = prev && prev->y == n->y;
      to = levelPrev ? n->prev : n->alt;
      if (RoamerJumps(m)) to = levelPrev ? n->alt : n->prev;
    }
    if (!NodeAt(to)) return Turn(m);
    m.segLeft = to;
    m.segRight = m.node;
  }
  SetSegment(m, keepX);
}

}  // namespace mob
