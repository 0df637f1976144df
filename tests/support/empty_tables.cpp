/*
 * Encodes a zero item count into one buffer and two default tables with a zero byte between them
 * into another, then writes both below the ui folder.
 */
#include "tests/support/empty_tables.h"

#include <filesystem>

#include "base/codec.h"
#include "engine/tables.h"

namespace testing_support {

void WriteEmptyTableFiles(const std::string& dataFolder) {
  std::filesystem::create_directories(dataFolder + "ui");
  codec::Writer items;
  items.I32(0);
  codec::Writer tables;
  tables(UiTables{});
  tables.U8(0);
  tables(EditorUiTables{});
  codec::WriteFileAtomic(dataFolder + "ui/ui_items.dat", items.bytes);
  codec::WriteFileAtomic(dataFolder + "ui/ui_editor.dat", tables.bytes);
}

}  // namespace testing_support
