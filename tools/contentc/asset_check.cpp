// The content check: decode the table files, then look up every asset they name.
#include "tools/contentc/asset_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "base/codec.h"
#include "engine/tables.h"
#include "items/item.h"
#include "story/book_manager.h"
#include "tools/contentc/map_check.h"
#include "tools/contentc/mob_check.h"
#include "tools/contentc/story_file.h"

// Once the game's table loader is part of the tree, the check also decodes
// both files with it, so that the check and the game cannot disagree.
#if __has_include("items/item_manager.h")
#include "items/item_manager.h"
#define VORLA_HAVE_TABLE_LOADER 1
#endif

namespace fs = std::filesystem;

namespace content {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The entry of `dir` whose name equals `component` without regard to case.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& component) {
  std::error_code ec;
  fs::path exact = dir / component;
  // The exact spelling is tried first, which saves the scan of the folder and lets an exact match
  // win over one that differs in case.
  if (fs::exists(exact, ec)) return exact;
  std::string want = Lower(component);
  // The error code ends the loop when the folder is missing or cannot be read, where the plain
  // overloads would throw; the caller then sees "not found".
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().string()) == want) return it->path();
  }
  return std::nullopt;
}

// Empty pieces are kept, so "a//b" gives "a", "", "b" and ResolveAsset can refuse the name. The
// result has at least one part, even for an empty name, which makes parts.back() valid there.
std::vector<std::string> Components(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  parts.push_back(part);
  return parts;
}

struct Decoded {
  UiTables ui;
  std::vector<BitmapFont> fonts;
  EditorUiTables editor;
};

// Returns false only when the file is missing or a record does not decode, since `out` is then
// unusable. Left-over bytes or a refusal by the game's loader are reported too, but the result
// stays true so that the assets are still looked up.
bool DecodeTableFile(const std::string& path, Decoded& out, CheckReport& report) {
  std::vector<uint8_t> bytes;
  if (!codec::ReadFile(path, bytes)) {
    report.problems.push_back(path + ": missing");
    return false;
  }
  codec::Reader r(bytes);
  r(out.ui);
  // A count byte stands before the fonts, and the editor lists follow them. The three parts have
  // to be read in this order, as each begins where the last one ended.
  out.fonts.resize(r.U8());
  for (BitmapFont& f : out.fonts) r(f);
  r(out.editor);
  if (!r.ok()) {
    report.problems.push_back(path + ": " + r.error());
    return false;
  }
  if (r.remaining() != 0)
    report.problems.push_back(path + ": " + std::to_string(r.remaining()) + " bytes after the editor lists");
#ifdef VORLA_HAVE_TABLE_LOADER
  // The game's loader fills its own set of records; only its verdict and error text are used, and
  // `out` keeps what the reader above decoded.
  UiTables ui;
  codec::GrowArray<BitmapFont> fonts;
  EditorUiTables editor;
  std::string error;
  if (!itemManager::DecodeTableFile(bytes, true, ui, fonts, editor, error))
    report.problems.push_back(path + ": the game's loader refuses it: " + error);
#endif
  return true;
}

void DecodeItemFile(const std::string& path, CheckReport& report) {
  std::vector<uint8_t> bytes;
  if (!codec::ReadFile(path, bytes)) {
    report.problems.push_back(path + ": missing");
    return;
  }
  codec::Reader r(bytes);
  int32_t count = r.I32();
  // A negative count is turned into a reader error, so the loop is skipped and the shared report
  // below names the cause.
  if (count < 0) r.Fail("negative template count");
  // Each template is decoded and dropped, as only the layout of the file matters here. Testing
  // r.ok() stops at the first bad record instead of running through a huge corrupt count.
  for (int32_t i = 0; i < count && r.ok(); ++i) {
    ItemTemplate t;
    r(t);
  }
  if (!r.ok())
    report.problems.push_back(path + ": " + r.error());
  else if (r.remaining() != 0)
    report.problems.push_back(path + ": " + std::to_string(r.remaining()) + " bytes after the last template");
#ifdef VORLA_HAVE_TABLE_LOADER
  codec::GrowArray<ItemTemplate> templates;
  std::string error;
  if (!itemManager::DecodeItemFile(bytes, templates, error))
    report.problems.push_back(path + ": the game's loader refuses it: " + error);
#endif
}

}  // namespace

std::optional<std::string> ResolveAsset(const std::string& root, const std::string& name,
                                        const std::vector<std::string>& extensions) {
  // Refused before the disk is touched. A colon is refused anywhere in the name, not just after a
  // drive letter.
  if (name.empty() || name[0] == '\\' || name[0] == '/' || name.find(':') != std::string::npos)
    return std::nullopt;
  std::vector<std::string> parts = Components(name);
  for (const std::string& p : parts) {
    if (p.empty() || p == "." || p == "..") return std::nullopt;
  }
  fs::path dir = root;
  // Every part but the last is a folder. The walk goes on from the spelling found on disk:
  // "SFX\Door" with ".mp3" may enter "sfx" and then look there for "Door.mp3" in any case.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    auto next = FindEntry(dir, parts[i]);
    if (!next) return std::nullopt;
    dir = *next;
  }
  for (const std::string& ext : extensions) {
    // The extension is added to the last part, so table names carry none. Earlier extensions win,
    // and a folder that happens to have the name is passed over for the next one.
    if (auto file = FindEntry(dir, parts.back() + ext); file && fs::is_regular_file(*file))
      return file->string();
  }
  return std::nullopt;
}

void CheckCaseClashes(const std::string& root, CheckReport& report) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  // All folders are gathered first and then compared one by one, so equal names in different
  // folders do not count as a clash.
  std::vector<fs::path> folders = {root};
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) folders.push_back(it->path());
  }
  for (const fs::path& folder : folders) {
    std::map<std::string, std::string> seen;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // The map is keyed by the lower-case name and keeps the first spelling met. "Door.png" and
      // "door.PNG" share the key "door.png", so the second is reported against the first; three
      // spellings give two lines.
      auto [hit, fresh] = seen.emplace(Lower(name), name);
      if (!fresh) {
        report.problems.push_back((folder / hit->second).string() + " and " + name + " differ only in case");
      }
    }
  }
}

// Problems are collected rather than thrown, so one run shows as many as it can. A bad item file
// does not stop the check, but a table file that does not decode does, because the lookups below
// need its names.
CheckReport CheckContent(const CheckOptions& o) {
  CheckReport report;
  DecodeItemFile(o.dataDir + "/ui/ui_items.dat", report);
  Decoded t;
  if (!DecodeTableFile(o.dataDir + "/ui/ui_editor.dat", t, report)) return report;

  // An asset counts as present when either folder has it. The two names are separate because a
  // sound lies under "sfx" in the data folder but under "bgm" in the development folder.
  // `optional` only decides which list a missing asset goes to.
  auto need = [&](const std::string& what, const std::string& name, const std::string& dataName,
                  const std::string& devName, const std::vector<std::string>& ext, bool optional) {
    if (ResolveAsset(o.dataDir, dataName, ext) || ResolveAsset(o.devDir, devName, ext)) return;
    std::string line = what + " \"" + name + "\" is missing";
    (optional ? report.notes : report.problems).push_back(line);
  };
  for (int32_t i = 1; i <= 8; ++i) {
    const std::string* name = t.ui.atlasNames.Get(i);
    if (!name || name->empty()) {
      report.problems.push_back("atlas " + std::to_string(i) + " has no name");
      continue;
    }
    need("atlas picture", *name, *name, *name, {".epg", ".png"}, o.picturesOptional);
  }
  for (const std::string& s : t.ui.soundNames) {
    if (s.empty())
      report.problems.push_back("a fixed sound has no name");
    else
      need("sound", s, "sfx\\" + s, "bgm\\" + s, {".mp3"}, false);
  }
  for (const std::string& m : t.ui.musicNames) {
    // An empty music or world name is skipped, whereas an empty fixed sound above is a problem.
    if (!m.empty()) need("music", m, "bgm\\" + m, "bgm\\" + m, {".mp3"}, false);
  }
  for (const std::string& w : t.ui.worldNames) {
    if (!w.empty()) need("world file", w, "world\\" + w, "world\\" + w, {".inf", ".txt"}, false);
  }
  std::vector<std::string> worldNames;
  if (t.ui.worldNames.allocated()) {
    // The copy starts at index 0 and fills absent entries with empty strings, so a position in the
    // vector equals the index in the table. Leaving the gaps out would shift every later world.
    for (int32_t i = 0; i <= t.ui.worldNames.upper(); ++i) {
      const std::string* w = t.ui.worldNames.Get(i);
      worldNames.push_back(w ? *w : std::string());
    }
  }
  CheckWorldsAndMaps(o, worldNames, report);
  CheckStoryFiles(o, report);
  CheckMobs(o, worldNames, report);
  // The books, read as the game reads them, and their backgrounds.
  std::vector<uint8_t> bookBytes;
  if (codec::ReadFile(o.dataDir + "/ui/ui_books.dat", bookBytes)) {
    bookManager::BookFile books;
    std::string error;
    if (!codec::Decode(bookBytes, books, &error)) {
      report.problems.push_back("ui/ui_books.dat: " + error);
    } else {
      for (int32_t n = 1; n <= books.bookCount; ++n) {
        const bookManager::Book* b = books.books.Get(n);
        if (!b) {
          report.problems.push_back("ui/ui_books.dat: book " + std::to_string(n) + " is missing");
          continue;
        }
        const std::string name = "ui\\ui_book_" + std::to_string(b->format);
        need("book background", name, name, name, {".epg", ".png"}, o.picturesOptional);
      }
    }
  }
  // Each folder tree is checked on its own, so a file present in both is no clash.
  CheckCaseClashes(o.dataDir, report);
  CheckCaseClashes(o.devDir, report);
  return report;
}

}  // namespace content
