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
// Puts the freshly written `temp` in place of `path`, or removes it when
// `path` already holds the same bytes (so its time stamp stays and the build
// redoes nothing after it). False when the file could not be replaced.
bool ReplaceIfChanged(const std::string& temp, const std::string& path);

}  // namespace artkit
