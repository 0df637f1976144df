// The document editor's playtest expectation: the kind of the scene command
// in one slot of one page of an NPC entry's document, as the story holds it.
#include <string>

#include "editors/d2d_page_command_panel.h"
#include "story/npc.h"
#include "tools/playtest/expectations.h"

namespace playtest {

bool CheckPageCommandExpectation(const Command& c, std::string& failure) {
  if (c.verb != Verb::ExpectPageCommand) return false;
  const Npc* rec = nullptr;
  for (int32_t n = 1; n <= npc::npcCount && !rec; ++n) {
    if (npc::npcs[n].key == c.text) rec = &npc::npcs[n];
  }
  const Entry* e = rec && rec->entryCount > 0 ? rec->entries.Get(c.a) : nullptr;
  const Page* page = e ? e->document.PageAt(c.b - 1) : nullptr;
  if (!page) {
    failure = "no page " + std::to_string(c.b) + " in entry " + std::to_string(c.a) + " of " + c.text;
    return true;
  }
  std::string found = "none";
  if (c.n <= page->CommandCount()) {
    const int32_t kind = page->sceneCommands[c.n].kind;
    found = d2d::PageCommandKindName(kind);
    if (found.empty()) found = "kind " + std::to_string(kind);
  }
  if (found != c.name) {
    failure = "expected " + c.name + " in slot " + std::to_string(c.n) + " of page " + std::to_string(c.b) +
              ", found " + found;
  }
  return true;
}

}  // namespace playtest
