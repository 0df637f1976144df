// PNG files of pictures, through SDL_image.
#pragma once

#include <string>

#include "tools/artkit/image.h"

namespace artkit {

// Writes the picture as a 32-bit PNG (straight alpha). Fully transparent
// pixels are stored as transparent black, so equal pictures always give
// equal bytes. False with the reason in `error` when it cannot be written.
bool SavePng(const Image& image, const std::string& path, std::string& error);
// Reads a PNG; false when the file is missing or unreadable.
bool LoadPng(const std::string& path, Image& out);

}  // namespace artkit
