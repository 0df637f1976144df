// The expectations of the world map, the options window, the quest list and
// the bestiary (the world shown, a setting of the shared save, a key of a
// character's key map, a quest card, the open bestiary page) and the command
// that opens a book in the reader.
#include <string>

#include "engine/core.h"
#include "story/book_manager.h"
#include "story/quest_manager.h"
#include "tools/playtest/expectations.h"
#include "world/login.h"
#include "world/world.h"

namespace playtest {

namespace {

// The settings of the shared save by their field names.
bool Setting(const std::string& name, int& value) {
  const SharedSave& s = login::sharedSave;
  const struct {
    const char* name;
    int value;
  } settings[] = {
      {"textSpeed", s.textSpeed},   {"expRate", s.expRate},       {"upgradeSlotRule", s.upgradeSlotRule},
      {"menuBarOff", s.menuBarOff}, {"soundLevel", s.soundLevel}, {"musicLevel", s.musicLevel},
      {"renderType", s.renderType}, {"quality", s.quality},       {"windowMode", s.windowMode}};
  for (const auto& setting : settings) {
    if (name == setting.name) {
      value = setting.value;
      return true;
    }
  }
  return false;
}

}  // namespace

bool CheckJournalExpectation(const Command& c, std::string& failure) {
  switch (c.verb) {
    case Verb::ExpectWorld:
      if (world::shownWorld != c.a) {
        failure = "expected world " + std::to_string(c.a) + " on the world map, found " +
                  std::to_string(world::shownWorld);
      }
      return true;
    case Verb::ExpectSetting: {
      int value = 0;
      if (!Setting(c.text, value)) {
        failure = "no setting named " + c.text;
      } else if (value != c.a) {
        failure = "expected " + c.text + " " + std::to_string(c.a) + ", found " + std::to_string(value);
      }
      return true;
    }
    case Verb::ExpectKey: {
      const int key = login::characters[static_cast<size_t>(c.a)].keyMap.keys[static_cast<size_t>(c.b)];
      if (key != c.n) {
        failure = "expected key " + std::to_string(c.n) + " for action " + std::to_string(c.b) + " of slot " +
                  std::to_string(c.a) + ", found " + std::to_string(key);
      }
      return true;
    }
    case Verb::ExpectCard: {
      // The text is the name and the count text, the last word the count.
      const auto& cards = questManager::questCards;
      const std::string found =
          c.a <= static_cast<int>(cards.size())
              ? cards[static_cast<size_t>(c.a - 1)].name + " " + cards[static_cast<size_t>(c.a - 1)].countText
              : "no card";
      if (found != c.text)
        failure = "expected quest card " + std::to_string(c.a) + " " + c.text + ", found " + found;
      return true;
    }
    case Verb::ExpectBestiary: {
      const int selected = questManager::bestiarySelected;
      const auto& entries = questManager::bestiaryEntries;
      const std::string found = selected >= 1 && selected <= static_cast<int>(entries.size())
                                    ? entries[static_cast<size_t>(selected - 1)].name
                                    : "list";
      if (found != c.text) failure = "expected bestiary page " + c.text + ", found " + found;
      return true;
    }
    default:
      return false;
  }
}

void OpenBook(int book) {
  if (bookManager::OpenBook(book)) core::SetScreen(Screen::Book);
}

}  // namespace playtest
