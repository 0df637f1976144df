// The table file "ui\ui_editor.dat", with the editors' lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/table_files.h"

// Tables and editor lists that decode must encode again, one after the other into the same buffer,
// or the run traps. The fonts are decoded but not written back here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  UiTables tables;
  codec::GrowArray<BitmapFont> fonts;
  EditorUiTables editor;
  std::string error;
  if (itemManager::DecodeTableFile(bytes, true, tables, fonts, editor, error)) {
    std::vector<uint8_t> out;
    if (!codec::Encode(tables, out, &error) || !codec::Encode(editor, out, &error)) __builtin_trap();
  }
  return 0;
}
