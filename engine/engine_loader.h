// Module EngineLoader: the one place where the game finds its files. Asset
// names use "\" and any case; each path component is matched without regard
// to case, and names that would leave the data or dev folder are refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace EngineLoader {

// True when the path names a file that opens for reading.
bool FileExists(const std::string& path);
// True when the data folder or else the dev folder holds the relative name
// (with its extension).
bool AssetExists(const std::string& name);
// A text asset (name without extension): data ".inf" (scrambled), data
// ".txt", dev ".txt". Returns the size, 0 when none exists (with the critical
// message "txt/inf file not found: " + name unless quiet).
int32_t LoadTextAsset(const std::string& name, std::vector<uint8_t>& bytes, bool quiet);
// A picture file (name without extension): data ".epg" (scrambled), data
// ".png", dev ".png". Empty when none exists (with the critical message
// "epg/png file not found: " + name), when the file is empty, and when
// CheckPicture refuses it (with the message "picture refused: " + name and
// the reason), so nothing else ever reaches the decoder.
std::vector<uint8_t> LoadImageAsset(const std::string& name);

// The largest picture the game decodes: 8192 pixels a side (the largest
// texture the renderer asks of a device), in a file of at most 32 MB.
inline constexpr uint32_t kMaxPictureSide = 8192;
inline constexpr size_t kMaxPictureBytes = size_t{32} << 20;
// True when the bytes are a PNG picture within those limits, read from its
// header alone; otherwise false with the reason.
bool CheckPicture(const std::vector<uint8_t>& bytes, std::string& why);
// Undoes the scrambling of the ".inf" and ".epg" forms in place; scrambling
// is the same operation.
void Unscramble(std::vector<uint8_t>& bytes);

// The file a path names on disk, each component matched without regard to
// case; empty when it does not exist or the name is refused. Paths inside
// the data or dev folder may not leave it (no "..", no absolute part, no
// drive prefix); other paths are taken as they are.
std::string ResolvePath(const std::string& path);
// The path to write a file to: existing folders and an existing file are
// matched as ResolvePath does, a missing file keeps the name given (and is
// found by later lookups). Empty when the name is refused or a folder on the
// way is missing.
std::string PathForWriting(const std::string& path);
// The names (as on disk, sorted without regard to case) of the files in a folder of the data or dev
// folder whose names end in `extension` without regard to case; empty when
// the folder does not exist or the name is refused.
std::vector<std::string> FilesInFolder(const std::string& folder, const std::string& extension);
// Reads a whole file found by ResolvePath.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
// Forgets the remembered folder listings (each folder is read from disk once
// per run, when first needed).
void ForgetFolders();
// How many folder listings have been read from disk so far.
uint64_t FolderReads();

}  // namespace EngineLoader
