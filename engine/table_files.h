// The tables that start-up reads from the item file "ui\ui_items.dat" and
// the table file "ui\ui_editor.dat" (module itemManager), and their loader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec.h"
#include "engine/tables.h"
#include "items/item.h"

namespace itemManager {

extern codec::GrowArray<ItemTemplate> itemTemplates;  // 1..itemTemplateCount, in file order
extern int32_t itemTemplateCount;
extern UiTables uiTables;
extern codec::GrowArray<BitmapFont> fonts;  // fonts 1..F
extern EditorUiTables editorTables;         // read in developer mode only
// Powers of ten for drawing numbers: divisors 1, 10, .. 10^9; thresholds
// 0, 10, .. 10^9.
extern std::array<int32_t, 10> digitDivisors;
extern std::array<int32_t, 10> digitThresholds;
extern bool browserFilter;

// Reads both files (a missing one leaves its tables empty; a damaged one is
// treated as missing and reported on standard error), then fills the digit
// tables and switches the browser filter on.
void LoadTables();

// Decoders of the two files' bytes; false with the reason (and its byte
// offset) in `error` when the bytes are short or damaged.
bool DecodeItemFile(const std::vector<uint8_t>& bytes, codec::GrowArray<ItemTemplate>& templates,
                    std::string& error);
bool DecodeTableFile(const std::vector<uint8_t>& bytes, bool withEditorTables, UiTables& tables,
                     codec::GrowArray<BitmapFont>& fontTable, EditorUiTables& editor, std::string& error);

}  // namespace itemManager
