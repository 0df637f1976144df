// Access to the built content of the build tree and to the sources it came
// from, for the tests of the content build.
#pragma once

#include <string>
#include <vector>

#include "engine/tables.h"
#include "items/item.h"

namespace content_test {

std::string BuildDir();
std::string SourceDir();

struct BuiltTables {
  UiTables ui;
  std::vector<BitmapFont> fonts;  // fonts 1..n at 0..n-1
  EditorUiTables editor;
};

// "ui\ui_editor.dat" of the build tree, decoded with the record reader; the
// test fails when it does not decode exactly.
BuiltTables LoadBuiltTables();
// "ui\ui_items.dat" of the build tree.
std::vector<ItemTemplate> LoadBuiltItems();

// The value of `key` in section `[header]` of a content source file, read
// straight from the text (blanks trimmed, outer quotes dropped); a record's
// fields are joined with " | ". Fails the test when it is not found.
std::string SourceValue(const std::string& file, const std::string& header, const std::string& key);

}  // namespace content_test
