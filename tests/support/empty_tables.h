// The two table files with nothing in them: enough for the game to start on
// a data folder a test made, which the game refuses to do without them.
#pragma once

#include <string>

namespace testing_support {

// Writes "ui/ui_items.dat" (no item) and "ui/ui_editor.dat" (empty lists, no
// font) into the folder, which ends in "/".
void WriteEmptyTableFiles(const std::string& dataFolder);

}  // namespace testing_support
