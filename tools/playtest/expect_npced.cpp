// The NPC editor's playtest commands: whether the next start is in
// developer mode, the display name of a story NPC, what a REWARD command of
// one of its entries gives, the text of one of its balloons, and the text
// and page of a dialogue document.
#include <string>

#include "editors/d2d_document_editor.h"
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
    case Verb::ExpectBubble: {
      const Npc* rec = NpcOfKey(c.text);
      const Bubble* b = rec ? rec->bubbles.Get(c.a) : nullptr;
      if (!b) {
        failure = "no balloon " + std::to_string(c.a) + " of " + c.text;
        return true;
      }
      std::string text;
      for (int32_t i = 1; b->text.allocated() && i <= b->text.upper(); ++i) {
        const Cell& cell = b->text[i];
        text += cell.attribute == CellAttr::LineBreak ? '|' : static_cast<char>(cell.glyph + 32);
      }
      if (text != c.name) failure = "expected balloon \"" + c.name + "\", found \"" + text + "\"";
      return true;
    }
    case Verb::ExpectDocument: {
      const Npc* rec = NpcOfKey(c.text);
      const Entry* e = rec && rec->entryCount > 0 ? rec->entries.Get(c.a) : nullptr;
      if (!e) {
        failure = "no entry " + std::to_string(c.a) + " of " + c.text;
        return true;
      }
      // The characters after the leading line break; a command button's
      // glyph is its character itself.
      std::string text;
      const GrowArray<Cell>& cells = e->document.cells;
      for (int32_t i = 1; cells.allocated() && i <= cells.upper(); ++i) {
        const Cell& cell = cells[i];
        if (cell.attribute == CellAttr::LineBreak) {
          text += '|';
        } else {
          text += static_cast<char>(cell.attribute == CellAttr::CommandButton ? cell.glyph : cell.glyph + 32);
        }
      }
      if (text != c.name) failure = "expected document \"" + c.name + "\", found \"" + text + "\"";
      return true;
    }
    case Verb::ExpectDocumentPage: {
      const Entry* e = npc::EditedEntry();
      const int32_t pages = e ? e->document.PageCount() : 0;
      if (d2d::documentPage + 1 != c.a || pages != c.b) {
        failure = "expected document page " + std::to_string(c.a) + "/" + std::to_string(c.b) + ", found " +
                  std::to_string(d2d::documentPage + 1) + "/" + std::to_string(pages);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace playtest
