// contentc: the content compiler. Turns the readable sources of content/ into
// the game's binary table files with the game's own record codec, writes the
// art tool's placeholder metrics when no art tool is built, and checks the
// built data folder.
//
//   contentc tables --out FILE --fonts FILE --icons FILE SOURCE...
//   contentc items --out FILE SOURCE...
//   contentc mobs --out MOBFILE --footholds FOOTHOLDFILE SOURCE...
//   contentc books --out FILE --fonts FILE SOURCE...
//   contentc placeholder-art --fonts FILE --icons FILE
//   contentc check --data DIR --dev DIR [--pictures-optional]
//   contentc story --data DIR SOURCE...        (writes DIR/ui/ui_story<class>.dat and ui_sd.dat)
//   contentc story-source --data DIR --story FILE [--sd FILE] --class N --out FILE
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/codec.h"
#include "tools/contentc/asset_check.h"
#include "tools/contentc/book_file.h"
#include "tools/contentc/item_file.h"
#include "tools/contentc/mob_file.h"
#include "tools/contentc/source_text.h"
#include "tools/contentc/story_file.h"
#include "tools/contentc/table_file.h"

namespace fs = std::filesystem;

namespace {

struct Args {
  std::map<std::string, std::string> options;
  std::vector<std::string> files;
  bool Has(const std::string& k) const { return options.count(k) > 0; }
  const std::string& Need(const std::string& k) const {
    auto it = options.find(k);
    if (it == options.end()) throw content::SourceError("missing option " + k);
    return it->second;
  }
};

Args ParseArgs(int argc, char** argv, int first) {
  Args a;
  for (int i = first; i < argc; ++i) {
    std::string s = argv[i];
    if (s == "--pictures-optional")
      a.options[s] = "1";
    else if (s.rfind("--", 0) == 0 && i + 1 < argc)
      a.options[s] = argv[++i];
    else
      a.files.push_back(s);
  }
  return a;
}

// Writes only when the bytes differ, so an unchanged output keeps its time
// stamp and the build does not redo what depends on it.
void WriteIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> old;
  if (codec::ReadFile(path, old) && old == bytes) return;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
  if (!codec::WriteFileAtomic(path, bytes)) throw content::SourceError(path + ": cannot be written");
}

void WriteTextIfChanged(const std::string& path, const std::string& text) {
  WriteIfChanged(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<content::Section> ParseAll(const std::vector<std::string>& files) {
  std::vector<content::Section> all;
  for (const std::string& f : files) {
    auto sections = content::ParseSourceFile(f);
    all.insert(all.end(), sections.begin(), sections.end());
  }
  return all;
}

// Stand-in metrics for a build without the art tool: 27 fonts of 10 x 15
// cells stacked in rows, every advance 8; no icon cells.
void WritePlaceholderArt(const Args& a) {
  std::string fonts = "# placeholder metrics: the art tool is not part of this build\n";
  for (int n = 1; n <= 27; ++n) {
    fonts += "font " + std::to_string(n) + " 10 15 " + std::to_string(15 * (n - 1));
    for (int i = 0; i < 95; ++i) fonts += " 8";
    fonts += "\n";
  }
  WriteTextIfChanged(a.Need("--fonts"), fonts);
  WriteTextIfChanged(a.Need("--icons"), "# placeholder: no icon cells\n");
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contentc tables|items|mobs|books|placeholder-art|check ...\n");
    return 2;
  }
  std::string command = argv[1];
  Args a = ParseArgs(argc, argv, 2);
  if (command == "tables") {
    auto table = content::BuildTableFile(ParseAll(a.files), content::ReadFontMetrics(a.Need("--fonts")),
                                         content::ReadIconCells(a.Need("--icons")));
    WriteIfChanged(a.Need("--out"), content::EncodeTableFile(table));
    return 0;
  }
  if (command == "items") {
    WriteIfChanged(a.Need("--out"), content::EncodeItemFile(content::BuildItemTemplates(ParseAll(a.files))));
    return 0;
  }
  if (command == "story") {
    std::string data = a.Need("--data");
    if (data.back() != '/') data += '/';
    content::StorySymbols symbols = content::LoadStorySymbols(data);
    content::CompiledStory story = content::CompileStory(ParseAll(a.files), symbols);
    std::vector<uint8_t> bytes = content::EncodeStoryFile(story);
    for (int32_t c : story.classes) WriteIfChanged(data + "ui/ui_story" + std::to_string(c) + ".dat", bytes);
    WriteIfChanged(data + "ui/ui_sd.dat", codec::Encode(story.images));
    return 0;
  }
  if (command == "story-source") {
    std::string data = a.Need("--data");
    if (data.back() != '/') data += '/';
    content::StorySymbols symbols = content::LoadStorySymbols(data);
    std::vector<uint8_t> story, images;
    if (!codec::ReadFile(a.Need("--story"), story))
      throw content::SourceError(a.Need("--story") + ": cannot be read");
    bool withImages = a.Has("--sd");
    if (withImages && !codec::ReadFile(a.Need("--sd"), images))
      throw content::SourceError(a.Need("--sd") + ": cannot be read");
    std::vector<int32_t> classes{static_cast<int32_t>(std::stoi(a.Need("--class")))};
    WriteTextIfChanged(a.Need("--out"),
                       content::DecompileStory(story, withImages ? &images : nullptr, classes, symbols));
    return 0;
  }
  if (command == "mobs") {
    content::MobTables t = content::BuildMobTables(ParseAll(a.files));
    WriteIfChanged(a.Need("--out"), content::EncodeMobTables(t));
    WriteIfChanged(a.Need("--footholds"), content::EncodeFootholdTables(t));
    return 0;
  }
  if (command == "books") {
    WriteIfChanged(a.Need("--out"), content::EncodeBookFile(content::BuildBookFile(
                                        ParseAll(a.files), content::ReadFontMetrics(a.Need("--fonts")))));
    return 0;
  }
  if (command == "placeholder-art") {
    WritePlaceholderArt(a);
    return 0;
  }
  if (command == "check") {
    content::CheckOptions o;
    o.dataDir = a.Need("--data");
    o.devDir = a.Need("--dev");
    o.picturesOptional = a.Has("--pictures-optional");
    content::CheckReport r = content::CheckContent(o);
    for (const auto& n : r.notes) std::printf("note: %s\n", n.c_str());
    for (const auto& p : r.problems) std::fprintf(stderr, "content check: %s\n", p.c_str());
    return r.problems.empty() ? 0 : 1;
  }
  std::fprintf(stderr, "contentc: unknown command %s\n", command.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
