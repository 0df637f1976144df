// Asset access: case-insensitive path resolution inside the data and dev
// folders, the lookup order of text assets and pictures, and unscrambling.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"

namespace EngineLoader {
namespace {

// The key of the scrambled forms, applied cyclically over the whole file.
constexpr std::array<uint8_t, 4> kKey = {0x5A, 0xC3, 0x96, 0x3C};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// Each folder's entries by their lower-case names, read from disk once per
// folder per run (ForgetFolders starts over); a lookup that misses costs no
// disk access. The game's own writes keep the listings up to date through
// PathForWriting.
struct Entry {
  std::string name;  // as on disk
  bool file = false;
};
struct Listing {
  std::unordered_map<std::string, Entry> entries;
};
std::unordered_map<std::string, Listing> listings;
uint64_t folderReads = 0;

Listing& ListingOf(const std::string& folder) {
  auto found = listings.find(folder);
  if (found != listings.end()) return found->second;
  ++folderReads;
  Listing& l = listings[folder];
  // Read with the directory calls themselves: a listing is made for every
  // folder a start-up touches, and the library's iterator costs several
  // times as much.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return l;
  alignas(8) char buf[16384];
  for (;;) {
    const ssize_t got = ::getdents64(fd, buf, sizeof buf);
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* e = reinterpret_cast<const dirent64*>(buf + at);
      at += e->d_reclen;
      std::string_view name(e->d_name);
      if (name == "." || name == "..") continue;
      bool file = e->d_type == DT_REG;
      if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
        // The type is not in the listing (or the entry is a link): ask for it.
        struct stat st {};
        file = ::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
      }
      l.entries.emplace(Lower(name), Entry{std::string(name), file});
    }
  }
  ::close(fd);
  return l;
}

// The entry of `folder` (ending in "/") that is `name` without regard to
// case; nullptr when there is none.
const Entry* FindEntry(const std::string& folder, const std::string& name) {
  Listing& l = ListingOf(folder);
  auto hit = l.entries.find(Lower(name));
  return hit == l.entries.end() ? nullptr : &hit->second;
}

// Splits a path inside the data or dev folder into that folder and the
// components after it; false when the name is refused or lies elsewhere.
bool Split(const std::string& path, std::string& root, std::vector<std::string>& parts) {
  std::string p = Slashes(path);
  root.clear();
  for (const std::string* folder : {&core::dataFolder, &core::devFolder}) {
    std::string f = Slashes(*folder);
    if (!f.empty() && p.size() >= f.size() && p.compare(0, f.size(), f) == 0) {
      root = f;
      break;
    }
  }
  if (root.empty()) return false;
  std::string rest = p.substr(root.size());
  if (!rest.empty() && rest[0] == '/') return false;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) return false;
  parts.clear();
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  return true;
}

bool InsideFolders(const std::string& path) {
  std::string p = Slashes(path);
  for (const std::string* folder : {&core::dataFolder, &core::devFolder}) {
    std::string f = Slashes(*folder);
    if (!f.empty() && p.size() >= f.size() && p.compare(0, f.size(), f) == 0) return true;
  }
  return false;
}

// Resolves the components one by one; with `forWriting`, a last component
// that does not exist is kept as given and entered in its folder's listing
// (the caller is about to write it). `file` tells whether the result is a
// file. Paths outside the data and dev folders are taken as they are.
std::string Resolve(const std::string& path, bool forWriting, bool* file = nullptr) {
  if (file) *file = false;
  if (!InsideFolders(path)) {
    std::string p = Slashes(path);
    struct stat st {};
    if (file) *file = ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return p;
  }
  std::string cur;
  std::vector<std::string> parts;
  if (!Split(path, cur, parts)) return {};
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const Entry* entry = FindEntry(cur, parts[i]);
    if (!entry && forWriting && last) {
      ListingOf(cur).entries[Lower(parts[i])] = Entry{parts[i], true};
      entry = FindEntry(cur, parts[i]);
    }
    if (!entry) {
      // A writer that makes the missing folder itself is seen by the next
      // lookup, which reads this folder again.
      if (forWriting) listings.erase(cur);
      return {};
    }
    if (!last && entry->file) return {};
    if (file && last) *file = entry->file;
    cur += entry->name;
    if (!last) cur += '/';
  }
  return cur;
}

void Message(const std::string& text) {
  core::CriticalMessage(text);
}

// The first of the candidates that reads; `which` is its index.
bool ReadFirst(const std::array<std::string, 3>& candidates, std::vector<uint8_t>& bytes, size_t& which) {
  for (size_t i = 0; i < candidates.size(); ++i) {
    std::string p = ResolvePath(candidates[i]);
    if (!p.empty() && codec::ReadFile(p, bytes)) {
      which = i;
      return true;
    }
  }
  bytes.clear();
  return false;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  bool file = false;
  std::string p = Resolve(path, false, &file);
  return file ? p : std::string();
}

std::string PathForWriting(const std::string& path) {
  return Resolve(path, true);
}

std::vector<std::string> FilesInFolder(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  std::string f = Slashes(folder);
  while (!f.empty() && f.back() == '/') f.pop_back();
  std::string resolved = Resolve(f, false);
  if (resolved.empty() || !InsideFolders(folder)) return names;
  if (resolved.back() != '/') resolved += '/';
  const std::string ext = Lower(extension);
  for (const auto& [lower, entry] : ListingOf(resolved).entries) {
    if (entry.file && lower.size() > ext.size() &&
        lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0)
      names.push_back(entry.name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  return names;
}

void ForgetFolders() {
  listings.clear();
}

uint64_t FolderReads() {
  return folderReads;
}

bool FileExists(const std::string& path) {
  std::string p = ResolvePath(path);
  if (p.empty()) return false;
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool AssetExists(const std::string& name) {
  return FileExists(core::dataFolder + name) || FileExists(core::devFolder + name);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::string p = ResolvePath(path);
  return !p.empty() && codec::ReadFile(p, bytes);
}

void Unscramble(std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= kKey[i % kKey.size()];
}

int32_t LoadTextAsset(const std::string& name, std::vector<uint8_t>& bytes, bool quiet) {
  size_t which = 0;
  if (!ReadFirst({core::dataFolder + name + ".inf", core::dataFolder + name + ".txt",
                  core::devFolder + name + ".txt"},
                 bytes, which)) {
    if (!quiet) Message("txt/inf file not found: " + name);
    return 0;
  }
  if (which == 0) Unscramble(bytes);
  return static_cast<int32_t>(bytes.size());
}

std::vector<uint8_t> LoadImageAsset(const std::string& name) {
  std::vector<uint8_t> bytes;
  size_t which = 0;
  if (!ReadFirst({core::dataFolder + name + ".epg", core::dataFolder + name + ".png",
                  core::devFolder + name + ".png"},
                 bytes, which)) {
    Message("epg/png file not found: " + name);
    return {};
  }
  if (which == 0) {
    Unscramble(bytes);
    // The scrambled form does not keep the picture's header: bytes 0..4 and
    // 12..15 come back from the table file's header table.
    const std::vector<uint8_t>& header = itemManager::uiTables.imageHeader.items();
    if (header.size() >= 9 && bytes.size() >= 16) {
      std::copy(header.begin(), header.begin() + 5, bytes.begin());
      std::copy(header.end() - 4, header.end(), bytes.begin() + 12);
    }
  }
  std::string why;
  if (!bytes.empty() && !CheckPicture(bytes, why)) {
    Message("picture refused: " + name + ": " + why);
    return {};
  }
  return bytes;
}

}  // namespace EngineLoader
