// Temporary declarations of routines that another part of the
// game provides (asset access); the real header replaces this one when
// that code lands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace EngineLoader {
// True when the path opens for reading.
bool FileExists(const std::string& path);
// The path as it lies on disk ("\" turned into "/"), or empty when no such
// file exists.
std::string ResolvePath(const std::string& path);
// The bytes of a picture asset (data folder, then dev folder); empty, after
// the message "epg/png file not found: " + name, when none exists.
std::vector<uint8_t> LoadImageAsset(const std::string& name);
}  // namespace EngineLoader
