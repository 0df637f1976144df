// Module bookManager: the books, the book reader and the book editor.
#pragma once

#include <cstdint>

namespace bookManager {

// Opens a book for the book reader (the book reader fills this in).
void OpenBook(int32_t book);
// Filled in by the books and the book reader.
void LoadBooks();
void SaveBooks();
void DrawBook();
// Filled in by the book editor.
void OpenBookEditor();
void DrawBookEditor();
void BookEditorMouseDown();
void BookEditorMouseUp();

}  // namespace bookManager
