// The start-up loader of the item file "ui\ui_items.dat" and the table file
// "ui\ui_editor.dat" into itemManager's tables (items/item_manager.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec.h"
#include "engine/tables.h"
#include "items/item.h"
#include "items/item_manager.h"

namespace itemManager {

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
