// The book editor's playtest expectation: what one book of the book table
// held now reads (its text, its decorations, its cover).
#include <string>

#include "story/book_manager.h"
#include "tools/playtest/expectations.h"

namespace playtest {

bool CheckBookExpectation(const Command& c, std::string& failure) {
  if (c.verb != Verb::ExpectBook) return false;
  const bookManager::Book* b = bookManager::FindBook(c.a);
  if (b == nullptr) {
    failure = "no book " + std::to_string(c.a) + " (the table holds " +
              std::to_string(bookManager::bookFile.bookCount) + ")";
    return true;
  }
  if (c.text == "text") {
    std::string text;
    for (int32_t i = 0; i < b->textLength && b->text.Has(i); ++i) {
      const bookManager::Cell& cell = b->text[i];
      text += cell.attribute == 100 ? '|' : static_cast<char>(cell.glyph + 32);
    }
    if (text != c.name) failure = "expected book text \"" + c.name + "\", found \"" + text + "\"";
    return true;
  }
  const int value = c.text == "assets" ? b->assetCount : b->format + 1;
  if (value != c.n) {
    failure = "expected book " + c.text + " " + std::to_string(c.n) + ", found " + std::to_string(value);
  }
  return true;
}

}  // namespace playtest
