// Loading the UI tables, the bitmap fonts and the editors' lists at start-up.
#include "engine/table_files.h"

#include <cstdio>

#include "engine/core.h"
#include "engine/engine_loader.h"

namespace itemManager {

// Fills the shared UI tables, fonts and editor lists from one data file. LoadTableFile empties
// them first, then passes the file's bytes to DecodeTableFile, which hands over its results only
// after the whole read has succeeded. A failed load therefore leaves the tables empty, with the
// reason kept in tableFileProblem.
UiTables uiTables;
codec::GrowArray<BitmapFont> fonts;
EditorUiTables editorTables;
std::string tableFileProblem;

void ReportIgnoredFile(const char* name, const std::string& error) {
  core::Warn(std::string(name) + ": " + error + "; the file is ignored");
}

bool DecodeTableFile(const std::vector<uint8_t>& bytes, bool withEditorTables, UiTables& tables,
                     codec::GrowArray<BitmapFont>& fontTable, EditorUiTables& editor, std::string& error) {
  codec::Reader r(bytes);
  UiTables t;
  r(t);
  int32_t n = r.Count<BitmapFont>(r.U8(), "font count");
  codec::GrowArray<BitmapFont> f;
  if (r.ok()) codec::ReadRecords(r, n, f);
  EditorUiTables e;
  if (r.ok() && withEditorTables) r(e);
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  // Everything was decoded into locals first, so damaged bytes leave the caller's tables as they
  // were.
  tables = std::move(t);
  fontTable = std::move(f);
  if (withEditorTables) editor = std::move(e);
  return true;
}

void LoadTableFile() {
  uiTables = {};
  fonts = {};
  editorTables = {};
  tableFileProblem.clear();
  std::vector<uint8_t> bytes;
  std::string error;
  // A missing file is only recorded, while an unreadable or damaged one is also reported as a
  // warning.
  if (!EngineLoader::FileExists(core::dataFolder + kTableFile)) {
    tableFileProblem = "is missing";
    return;
  }
  if (!EngineLoader::ReadWholeFile(core::dataFolder + kTableFile, bytes)) {
    ReportIgnoredFile(kTableFile, "cannot be read");
    tableFileProblem = "cannot be read";
  } else if (!DecodeTableFile(bytes, core::developerMode, uiTables, fonts, editorTables, error)) {
    ReportIgnoredFile(kTableFile, error);
    tableFileProblem = "is damaged: " + error;
  }
}

}  // namespace itemManager
