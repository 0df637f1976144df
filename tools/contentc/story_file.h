// The story compiler: readable story sources (NPCs, entries, pages, quests,
// portraits and event pictures, with symbolic names) to the story file
// "ui\ui_story<class>.dat" and the picture lists "ui\ui_sd.dat", and the
// decompiler back to such a source.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "story/d2d_scenes.h"
#include "story/npc_records.h"
#include "tools/contentc/source_text.h"

namespace content {

// The names a story source may use, read from a built data folder: items
// (by name or id), mobs (by key name or id), maps (by path), the fonts that
// measure page text, and the chibidata texts of the NPCs.
struct StorySymbols {
  std::map<std::string, int32_t> itemIds;  // upper-case name -> id (ambiguous names left out)
  std::map<int32_t, std::string> itemNames;
  std::map<std::string, int32_t> mobIds;  // key name (upper case) -> template id
  std::map<int32_t, std::string> mobNames;
  std::map<std::string, Location> maps;  // upper-case "map\World\Area" -> location
  std::map<std::tuple<int, int, int>, std::string> mapPaths;
  std::string dataFolder;
};
StorySymbols LoadStorySymbols(const std::string& dataFolder);

struct CompiledStory {
  std::vector<int32_t> classes;
  GrowArray<Npc> npcs;  // 0..count
  int16_t npcCount = 0;
  d2d::SceneImageLists images;
};

// Compiles the sections of the story sources; a SourceError names the file
// and line of any fault.
CompiledStory CompileStory(const std::vector<Section>& sections, const StorySymbols& symbols);
std::vector<uint8_t> EncodeStoryFile(const CompiledStory& story);
// Decodes a story file (and optionally the picture lists) and writes the
// source that compiles back to the same bytes.
std::string DecompileStory(const std::vector<uint8_t>& storyBytes, const std::vector<uint8_t>* imageBytes,
                           const std::vector<int32_t>& classes, const StorySymbols& symbols);

}  // namespace content

namespace content {

struct CheckOptions;
struct CheckReport;
// The content check of the story: every story file and the picture lists
// decode, and every map, sprite sheet, chibidata text, portrait, event
// picture, item and NPC they name exists; so do the names of the
// developer seed files.
void CheckStoryFiles(const CheckOptions& options, CheckReport& report);

}  // namespace content
