// The NPC editor's playtest commands: whether the next start is in
// developer mode, the display name of a story NPC and what a REWARD
// command of one of its entries gives.
#include <string>

#include "engine/core.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"

namespace playtest {

namespace {

const Npc* NpcOfKey(const std::string& key) {
  for (int32_t n = 1; n <= npc::npcCount; ++n) {
    if (npc::npcs[n].key == key) return &npc::npcs[n];
  }
  return nullptr;
}

}  // namespace

bool CheckNpcEditorExpectation(const Command& c, std::string& failure) {
  switch (c.verb) {
    case Verb::Developer:
      // Read at the next start: a script plays the editor, quits, and plays
      // the saved story in the game proper.
      core::startOptions.developerMode = c.a != 0;
      return true;
    case Verb::ExpectNpc: {
      const Npc* rec = NpcOfKey(c.text);
      if (!rec) {
        failure = "no NPC with the key " + c.text;
      } else if (rec->look.displayName != c.name) {
        failure =
            "expected NPC " + c.text + " named \"" + c.name + "\", found \"" + rec->look.displayName + "\"";
      }
      return true;
    }
    case Verb::ExpectReward: {
      const Npc* rec = NpcOfKey(c.text);
      const Entry* e = rec && rec->entryCount > 0 ? rec->entries.Get(c.a) : nullptr;
      const ::Command* command = e ? e->document.CommandAt(c.b) : nullptr;
      if (!command || command->type != CommandType::Reward) {
        failure =
            "no REWARD command " + std::to_string(c.b) + " in entry " + std::to_string(c.a) + " of " + c.text;
      } else if (command->value2 != c.n) {
        failure = "expected the reward to give " + std::to_string(c.n) + ", found " +
                  std::to_string(command->value2);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
