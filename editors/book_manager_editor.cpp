// The book editor of module bookManager (not built yet).
#include "story/book_manager.h"

namespace bookManager {

// Filled in by the book editor.
void OpenBookEditor() {}
void DrawBookEditor() {}
void BookEditorMouseDown() {}
void BookEditorMouseUp() {}

}  // namespace bookManager
