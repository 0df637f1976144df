// Writing and reading PNG pictures (the shared kit's PNG files).
#pragma once

#include <string>

#include "tools/art/canvas.h"

namespace art {

// Writes the canvas as a 32-bit PNG (straight alpha); throws on failure.
void SavePng(const Canvas& canvas, const std::string& path);
// Reads a PNG into a canvas; false when the file is missing or unreadable.
bool LoadPng(const std::string& path, Canvas& out);

}  // namespace art
