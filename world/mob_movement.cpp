// Module mob: the jump-quest avatar's moves against the foothold graph of the
// current map (walls, ceilings, ropes, the ground and the fall table).
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "world/mob.h"

namespace mob {

namespace {

// The lowest fall counter: the fall keeps its fastest step from there on.
constexpr int16_t kLowestFallCounter = -11;

const SpawnRecord* CurrentRecord() {
  return spawnRecords.Get(currentSpawnRecord);
}

// The node a link names, or nullptr for 0 and links outside the record.
const FootholdNode* Linked(const SpawnRecord& r, int32_t link) {
  if (link < 1 || link > r.nodeCount) return nullptr;
  return r.nodes.Get(link);
}

// Calls f(node, next) for every segment of the given node type that has a
// next node.
template <class F>
void ForSegments(uint8_t type, F f) {
  const SpawnRecord* r = CurrentRecord();
  if (!r) return;
  for (int32_t i = 1; i <= r->nodeCount; ++i) {
    const FootholdNode* n = r->nodes.Get(i);
    if (!n || n->type != type) continue;
    if (const FootholdNode* m = Linked(*r, n->next)) f(*n, *m);
  }
}

bool Within(float v, int32_t a, int32_t b) {
  return v >= static_cast<float>(std::min(a, b)) && v <= static_cast<float>(std::max(a, b));
}

// Whether a wall segment stands between x and the new x at height y. A step
// that would end exactly on the wall is refused too: from there the next
// step would pass it.
bool WallBetween(float x, float newX, float y) {
  bool blocked = false;
  ForSegments(NodeType::Wall, [&](const FootholdNode& w, const FootholdNode& next) {
    if (!Within(y, w.y, next.y)) return;
    const float wx = static_cast<float>(w.x);
    if ((wx < x && newX <= wx) || (wx > x && wx <= newX)) blocked = true;
  });
  return blocked;
}

}  // namespace

float FallStep(int32_t c) {
  const float k = core::stepBase;
  if (c <= 0 && c >= -3) return k * 0.2f;
  if (c == -4 || c == -5) return k * 1.5f;
  if (c == -6 || c == -7) return k * 2.0f;
  if (c <= -8 && c >= -10) return k * 2.5f;
  return k * 3.0f;
}

void MovePlayerLeft(float& x, float y) {
  const float newX = x - core::stepBase;
  if (WallBetween(x, newX, y)) return;
  if (newX > 20) x = newX;
}

void MovePlayerRight(float& x, float y) {
  const float newX = x + core::stepBase;
  if (WallBetween(x, newX, y)) return;
  if (newX < static_cast<float>(core::cameraMaxX + 790)) x = newX;
}

void MovePlayerUp(float x, float& y, float step, float headHeight) {
  const float newY = y - step;
  bool blocked = false;
  ForSegments(NodeType::Wall, [&](const FootholdNode& w, const FootholdNode& next) {
    const float ceiling = static_cast<float>(w.y) + headHeight;
    if (Within(x, w.x, next.x) && ceiling > newY && ceiling < y) blocked = true;
  });
  if (!blocked) y = newY;
}

bool GrabRope(float& x, float y) {
  bool found = false;
  float ropeX = x;
  ForSegments(NodeType::Rope, [&](const FootholdNode& r, const FootholdNode& next) {
    if (std::fabs(static_cast<float>(r.x) - x) < 5 && static_cast<float>(r.y) <= y &&
        y <= static_cast<float>(next.y)) {
      ropeX = static_cast<float>(r.x);
      found = true;
    }
  });
  if (found) x = ropeX;
  return found;
}

void FallOrLand(float x, float& y) {
  const float newY = y + FallStep(core::jumpCounter);
  if (const SpawnRecord* r = CurrentRecord()) {
    const int32_t at = RoundHalfEven(x);
    for (int32_t i = 1; i <= r->nodeCount; ++i) {
      const FootholdNode* n = r->nodes.Get(i);
      if (!n || n->type != NodeType::Start) continue;
      // A chain visits at most every node once; a looping chain ends there.
      for (int32_t steps = 0; steps < r->nodeCount; ++steps) {
        const FootholdNode* m = Linked(*r, n->next);
        if (!m) break;
        // A vertical piece of chain has no ground height of its own.
        if (n->x <= at && at <= m->x && (n->x != m->x || n->y == m->y)) {
          const float g = n->y == m->y ? static_cast<float>(n->y)
                                       : static_cast<float>(n->y) + static_cast<float>(m->y - n->y) /
                                                                        static_cast<float>(m->x - n->x) *
                                                                        static_cast<float>(at - n->x);
          if (Truncate(y) <= Truncate(g) && Truncate(g) <= Truncate(newY)) {
            core::jumpCounter = 0;
            y = g - core::stepBase * 0.2f;
            return;
          }
        }
        n = m;
      }
    }
  }
  if (core::jumpCounter > kLowestFallCounter) --core::jumpCounter;
  y = newY;
}

}  // namespace mob
