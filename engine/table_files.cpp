// Loading the UI tables, the bitmap fonts and the editors' lists at start-up.
#include "engine/table_files.h"

#include <cstdio>

#include "engine/core.h"
#include "engine/engine_loader.h"

namespace itemManager {

UiTables uiTables;
codec::GrowArray<BitmapFont> fonts;
EditorUiTables editorTables;

namespace {

constexpr const char* kTableFile = "ui\\ui_editor.dat";

}  // namespace

int32_t CheckedCount(codec::Reader& r, int32_t value, const char* what) {
  if (!r.ok()) return 0;
  if (value < 0) {
    r.Fail(std::string("negative ") + what);
    return 0;
  }
  if (static_cast<size_t>(value) > r.remaining()) {
    r.Fail(std::string(what) + " larger than the file");
    return 0;
  }
  return value;
}

void ReportIgnoredFile(const char* name, const std::string& error) {
  std::fprintf(stderr, "vorla.x: %s: %s; the file is ignored\n", name, error.c_str());
}

bool DecodeTableFile(const std::vector<uint8_t>& bytes, bool withEditorTables, UiTables& tables,
                     codec::GrowArray<BitmapFont>& fontTable, EditorUiTables& editor, std::string& error) {
  codec::Reader r(bytes);
  UiTables t;
  r(t);
  int32_t n = CheckedCount(r, r.U8(), "font count");
  codec::GrowArray<BitmapFont> f;
  if (r.ok()) ReadRecords(r, n, f);
  EditorUiTables e;
  if (r.ok() && withEditorTables) r(e);
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  tables = std::move(t);
  fontTable = std::move(f);
  if (withEditorTables) editor = std::move(e);
  return true;
}

void LoadTableFile() {
  uiTables = {};
  fonts = {};
  editorTables = {};
  std::vector<uint8_t> bytes;
  std::string error;
  if (!EngineLoader::FileExists(core::dataFolder + kTableFile)) return;
  if (!EngineLoader::ReadWholeFile(core::dataFolder + kTableFile, bytes)) {
    ReportIgnoredFile(kTableFile, "cannot be read");
  } else if (!DecodeTableFile(bytes, core::developerMode, uiTables, fonts, editorTables, error)) {
    ReportIgnoredFile(kTableFile, error);
  }
}

}  // namespace itemManager
