// The book editor of module bookManager (not built yet).
#include "story/book_manager.h"

namespace bookManager {

// Filled in by the book editor.
// Opening the editor marks the books for writing at exit.
void OpenBookEditor() {
  booksDirty = 1;
}
void DrawBookEditor() {}
void BookEditorMouseDown() {}
void BookEditorMouseUp() {}

}  // namespace bookManager
