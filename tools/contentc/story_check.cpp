// The content check of the story files, the scene picture lists and the
// developer seed files: everything they name must exist.
#include <filesystem>

#include "base/codec.h"
#include "story/npc.h"
#include "tools/contentc/asset_check.h"
#include "tools/contentc/story_file.h"

namespace content {

namespace fs = std::filesystem;

// Findings are added to report.problems and the check goes on, so one run lists them all. It works
// through the game's global tables: loading the symbols sets core::dataFolder, and npc::npcs holds
// the last decoded story when the check returns.
void CheckStoryFiles(const CheckOptions& o, CheckReport& report) {
  std::vector<uint8_t> sdBytes;
  d2d::SceneImageLists images;
  bool haveImages = codec::ReadFile(o.dataDir + "/ui/ui_sd.dat", sdBytes);
  if (haveImages) {
    codec::Reader r(sdBytes);
    r(images);
    if (!r.ok()) report.problems.push_back("ui\\ui_sd.dat: " + r.error());
  }
  // Looks in the data folder first, then in the developer folder, where only a .png counts.
  auto picture = [&](const std::string& what, const std::string& name) {
    if (ResolveAsset(o.dataDir, name, {".epg", ".png"}) || ResolveAsset(o.devDir, name, {".png"})) return;
    report.problems.push_back(what + " \"" + name + "\" is missing");
  };
  auto text = [&](const std::string& what, const std::string& name) {
    if (ResolveAsset(o.dataDir, name, {".inf", ".txt"}) || ResolveAsset(o.devDir, name, {".txt"})) return;
    report.problems.push_back(what + " \"" + name + "\" is missing");
  };
  // Numbers run from 1 to the highest one in use, so gaps are legal and show up as null or empty
  // slots, which are skipped.
  for (int32_t n = 1; n <= images.portraitCount; ++n) {
    const d2d::Portrait* p = images.portraits.Get(n);
    if (p && !p->name.empty()) picture("portrait sheet " + std::to_string(n), "SD\\" + p->name);
  }
  for (int32_t n = 1; n <= images.eventCount; ++n) {
    const std::string* e = images.events.Get(n);
    if (e && !e->empty()) picture("event picture " + std::to_string(n), "EVENT\\" + *e);
  }

  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code argument, a folder that cannot be opened gives an empty walk instead of an
  // exception.
  for (const auto& e : fs::directory_iterator(o.dataDir + "/ui", ec)) {
    std::string name = e.path().filename().string();
    if (name.rfind("ui_story", 0) == 0 && e.path().extension() == ".dat") files.push_back(e.path());
  }
  // Without a story file the function ends here: the symbols are not loaded and the seed files are
  // not looked at.
  if (files.empty()) return;
  StorySymbols symbols = LoadStorySymbols(o.dataDir + "/");
  // A place is checked in two steps: the location must belong to a known map, and that map's text
  // must exist under the path found.
  auto map = [&](const std::string& where, const Location& l) {
    auto it = symbols.mapPaths.find({l.world, l.area, l.sub});
    if (it == symbols.mapPaths.end()) {
      report.problems.push_back(where + ": no map at " + std::to_string(l.world) + "," +
                                std::to_string(l.area) + "," + std::to_string(l.sub));
      return;
    }
    text(where + ": map", it->second);
  };
  for (const fs::path& f : files) {
    std::string file = "ui\\" + f.filename().string();
    std::vector<uint8_t> bytes;
    std::string error;
    // DecodeStory fills the global NPC tables that the loops below read, so one file has to be
    // checked completely before the next is decoded.
    if (!codec::ReadFile(f.string(), bytes) || !npc::DecodeStory(bytes, &error)) {
      report.problems.push_back(file + ": " + error);
      continue;
    }
    for (int32_t n = 1; n <= npc::npcCount; ++n) {
      const Npc& rec = npc::npcs[n];
      std::string where = file + " NPC " + rec.key;
      map(where, rec.location);
      if (rec.look.hasSprite != 0) {
        picture(where + ": sprite sheet", "npc\\" + rec.look.spriteName);
        text(where + ": chibidata", "chibidata\\" + rec.key);
      }
      // A negative entry count marks a linked copy of another NPC; owner 0 means that the link
      // leads nowhere.
      if (rec.entryCount < 0 && npc::OwnerOf(n) == 0) report.problems.push_back(where + ": copies no NPC");
      for (int32_t e = 1; e <= npc::EntryCountOf(n); ++e) {
        const ::Entry& entry = *npc::EntryOf(n, e);
        std::string at = where + " entry \"" + entry.title + "\"";
        // Area 0 stands for no transfer; real areas are numbered from 1.
        if (entry.outcome.transferTo.area != 0) map(at + " transfer", entry.outcome.transferTo);
        if (entry.outcome.warpNpc != 0 && !npc::NpcAt(entry.outcome.warpNpc)) {
          report.problems.push_back(at + ": warps to no NPC");
        }
        const Document& d = entry.document;
        for (int32_t l = 1; l <= d.LinkCount(); ++l) {
          const LinkTarget& link = d.links[l];
          if (link.type == LinkType::Item && !symbols.itemNames.count(link.targetId)) {
            report.problems.push_back(at + ": link to no item " + std::to_string(link.targetId));
          }
          // Monster and Kill links both point at mobs, so each type other than Item is looked up
          // among the mob names.
          if (link.type != LinkType::Item && !symbols.mobNames.count(link.targetId)) {
            report.problems.push_back(at + ": link to no mob " + std::to_string(link.targetId));
          }
        }
        for (int32_t c = 1; c <= d.CommandCount(); ++c) {
          const Command& cmd = *d.CommandAt(c);
          if (cmd.type == CommandType::Trans) map(at + " TRANS", cmd.target);
          if (cmd.type == CommandType::Mission) {
            // Only goals of kind 0 (a mob) and kind 1 (an item) name something that can be
            // missing; the "pay" and "cond" kinds hold plain numbers.
            for (const CommandArg& g : cmd.args) {
              if (g.kind == 0 && !symbols.mobNames.count(g.id))
                report.problems.push_back(at + ": MISSION kills no mob");
              if (g.kind == 1 && !symbols.itemNames.count(g.id))
                report.problems.push_back(at + ": MISSION holds no item");
            }
          }
          if (cmd.type == CommandType::Warp && !npc::NpcAt(cmd.value2)) {
            report.problems.push_back(at + ": WARP to no NPC");
          }
        }
        for (int32_t p = 0; p < d.PageCount(); ++p) {
          const Page& page = d.pages[p];
          for (int32_t k = 1; k <= page.sceneCommandCount && page.sceneCommands.Has(k); ++k) {
            const PageCommand& sc = page.sceneCommands[k];
            std::string cmdAt = at + " page " + std::to_string(p + 1);
            bool portrait = sc.kind == SceneKind::Sd || sc.kind == SceneKind::Sd3;
            bool event = sc.kind == SceneKind::Evt || sc.kind == SceneKind::Evt2 ||
                         sc.kind == SceneKind::Anim || sc.kind == SceneKind::Anm2;
            // Values below 1 name no sheet and are not looked up. The count is tested before the
            // array is indexed, so a number past the list is reported and not read.
            if (portrait && sc.value >= 1 &&
                (sc.value > images.portraitCount || images.portraits[sc.value].name.empty())) {
              report.problems.push_back(cmdAt + ": no portrait " + std::to_string(sc.value));
            }
            if (event && sc.value >= 1 && (sc.value > images.eventCount || images.events[sc.value].empty())) {
              report.problems.push_back(cmdAt + ": no event picture " + std::to_string(sc.value));
            }
            // The MC command names no picture of its own; it depends on this one fixed sheet.
            if (sc.kind == SceneKind::Mc) picture(cmdAt + ": the player's portrait", "SD\\MC");
          }
        }
      }
    }
  }
  // Seed files: dev\npcmap\<world>\<map>.txt, a name first on every line.
  fs::path seeds = fs::path(o.devDir) / "npcmap";
  for (const auto& e : fs::recursive_directory_iterator(seeds, ec)) {
    if (!e.is_regular_file()) continue;
    // The path below npcmap without its extension is also the map's path: npcmap/1/2.txt becomes
    // "1\2" and needs the text "map\1\2".
    std::string rel = fs::relative(e.path(), seeds).replace_extension().string();
    for (char& ch : rel) ch = ch == '/' ? '\\' : ch;
    text("seed file " + rel + ": map", "map\\" + rel);
    std::vector<uint8_t> bytes;
    codec::ReadFile(e.path().string(), bytes);
    std::string line;
    for (size_t i = 0; i <= bytes.size(); ++i) {
      // A line feed is supplied after the last byte so that a last line without one is handled
      // too.
      char ch = i < bytes.size() ? static_cast<char>(bytes[i]) : '\n';
      if (ch != '\n') {
        if (ch != '\r') line.push_back(ch);
        continue;
      }
      std::string name = line.substr(0, line.find(','));
      // Only a line with a comma names an NPC, in the text before the first comma; other lines are
      // passed over.
      if (!name.empty() && line.find(',') != std::string::npos)
        text("seed " + name + ": chibidata", "chibidata\\" + name);
      line.clear();
    }
  }
}

}  // namespace content
