// The table file "ui\ui_editor.dat": the UI tables, the bitmap fonts and the
// editors' lists that every layer draws with, and the checked reading of the
// data files' record lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/tables.h"

namespace itemManager {

// The table file's records.
extern UiTables uiTables;
extern codec::GrowArray<BitmapFont> fonts;
extern EditorUiTables editorTables;

inline constexpr const char* kTableFile = "ui\\ui_editor.dat";

// Reads the table file (a missing one leaves the tables empty; a damaged one
// is treated as missing and reported on standard error).
void LoadTableFile();
// What kept the last LoadTableFile from reading the table file: "" when it
// was read whole, else "is missing" or "is damaged: " and the reason.
extern std::string tableFileProblem;

// Decodes the table file's bytes; false with the reason (and its byte
// offset) in `error` when the bytes are short or damaged.
bool DecodeTableFile(const std::vector<uint8_t>& bytes, bool withEditorTables, UiTables& tables,
                     codec::GrowArray<BitmapFont>& fontTable, EditorUiTables& editor, std::string& error);

// The message for a data file that is ignored.
void ReportIgnoredFile(const char* name, const std::string& error);

}  // namespace itemManager
