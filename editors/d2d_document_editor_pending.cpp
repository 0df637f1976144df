// Stand-ins for the document editor's import and export until those are
// built: they do nothing.
#include "editors/d2d_document_editor.h"

namespace d2d {

void ImportDocument(Document&) {}
void ExportDocument(Document&) {}

}  // namespace d2d
