// Stand-ins for the document editor's page-command panel and its import and
// export until those are built: they draw and do nothing.
#include "editors/d2d_document_editor.h"

namespace d2d {

int32_t DrawPageCommandPanel(Document&, int32_t) {
  return 0;
}
void RunPageCommandControl(Document&, int32_t, int32_t) {}
void ImportDocument(Document&) {}
void ExportDocument(Document&) {}

}  // namespace d2d
