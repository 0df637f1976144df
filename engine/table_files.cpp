// Loading the item templates, the UI tables, the bitmap fonts and the
// editors' lists at start-up.
#include "engine/table_files.h"

#include <cstdio>

#include "engine/core.h"
#include "engine/engine_loader.h"

namespace itemManager {

namespace {

constexpr const char* kItemFile = "ui\\ui_items.dat";
constexpr const char* kTableFile = "ui\\ui_editor.dat";

// Item ids are 16-bit, so a file of more templates cannot be indexed.
constexpr int32_t kMaxItemTemplates = 32767;

template <class T>
bool ReadRecords(codec::Reader& r, int32_t n, codec::GrowArray<T>& out) {
  std::vector<T> items(static_cast<size_t>(n));
  for (T& t : items) {
    r(t);
    if (!r.ok()) return false;
  }
  out.Assign(1, std::move(items));
  return true;
}

void Report(const char* name, const std::string& error) {
  std::fprintf(stderr, "vorla.x: %s: %s; the file is ignored\n", name, error.c_str());
}

}  // namespace

bool DecodeItemFile(const std::vector<uint8_t>& bytes, codec::GrowArray<ItemTemplate>& templates,
                    std::string& error) {
  codec::Reader r(bytes);
  int32_t n = r.Count<ItemTemplate>(r.I32(), "item count");
  if (n > kMaxItemTemplates)
    r.Fail("item count " + std::to_string(n) + " above " + std::to_string(kMaxItemTemplates));
  codec::GrowArray<ItemTemplate> read;
  if (r.ok()) ReadRecords(r, n, read);
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  templates = std::move(read);
  return true;
}

bool DecodeTableFile(const std::vector<uint8_t>& bytes, bool withEditorTables, UiTables& tables,
                     codec::GrowArray<BitmapFont>& fontTable, EditorUiTables& editor, std::string& error) {
  codec::Reader r(bytes);
  UiTables t;
  r(t);
  int32_t n = r.Count<BitmapFont>(r.U8(), "font count");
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

void LoadTables() {
  itemTemplates = {};
  itemTemplateCount = 0;
  uiTables = {};
  fonts = {};
  editorTables = {};

  std::vector<uint8_t> bytes;
  std::string error;
  if (EngineLoader::FileExists(core::dataFolder + kItemFile)) {
    if (!EngineLoader::ReadWholeFile(core::dataFolder + kItemFile, bytes)) {
      Report(kItemFile, "cannot be read");
    } else if (!DecodeItemFile(bytes, itemTemplates, error)) {
      Report(kItemFile, error);
    }
    itemTemplateCount = itemTemplates.count();
  }
  if (EngineLoader::FileExists(core::dataFolder + kTableFile)) {
    if (!EngineLoader::ReadWholeFile(core::dataFolder + kTableFile, bytes)) {
      Report(kTableFile, "cannot be read");
    } else if (!DecodeTableFile(bytes, core::developerMode, uiTables, fonts, editorTables, error)) {
      Report(kTableFile, error);
    }
  }

  digitDivisors[0] = 1;
  digitThresholds[0] = 0;
  int32_t p = 1;
  for (size_t i = 1; i < 10; ++i) {
    p *= 10;
    digitDivisors[i] = p;
    digitThresholds[i] = p;
  }
  browserFilter = true;
}

}  // namespace itemManager
