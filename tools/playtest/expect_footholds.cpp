// The foothold editor's playtest expectation: how many nodes the spawn
// record of the map in play holds.
#include <string>

#include "tools/playtest/expectations.h"
#include "world/mob.h"

namespace playtest {

bool CheckFootholdExpectation(const Command& c, std::string& failure) {
  if (c.verb != Verb::ExpectFootholds) return false;
  const mob::SpawnRecord* rec = mob::spawnRecords.Get(mob::currentSpawnRecord);
  const int count = rec ? rec->nodeCount : 0;
  if (count != c.a) {
    failure = "expected " + std::to_string(c.a) + " foothold nodes, found " + std::to_string(count);
  }
  return true;
}

}  // namespace playtest
