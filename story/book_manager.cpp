// Module bookManager: the books and the book reader (not built yet).
#include "story/book_manager.h"

namespace bookManager {

void OpenBook(int32_t) {}
// Filled in by the books and the book reader.
void LoadBooks() {}
void SaveBooks() {}
void DrawBook() {}

}  // namespace bookManager
