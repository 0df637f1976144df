// NPCs exchanged with ".npc" files: EXPORT and IMPORT of the NPC editor's
// NPC page, and the fresh quest ids an imported NPC's entries take so that
// they never clash with the table's.
#include <algorithm>
#include <map>
#include <vector>

#include "editors/d2d_document_files.h"
#include "engine/engine_loader.h"
#include "story/npc.h"

namespace d2d {

namespace {

const std::vector<FileFilter> kNpcFilters{{"Npc Data (*.npc)", "*.npc"}};

constexpr int32_t kHighestQuestId = 32767;

// The entries a record really holds (a damaged count never reaches past them).
int32_t HeldEntries(const Npc& n) {
  return std::max(0, std::min<int32_t>(n.entryCount, n.entries.allocated() ? n.entries.upper() : 0));
}

// Points every quest id inside the record that names a renumbered entry at
// its new id: follow-ups, quest jumps, RUN commands and GIVE arguments.
void RenameQuestReferences(Npc& n, const std::map<int32_t, int16_t>& renamed) {
  auto rename = [&](int16_t& id) {
    if (auto it = renamed.find(id); it != renamed.end()) id = it->second;
  };
  auto rename32 = [&](int32_t& id) {
    if (auto it = renamed.find(id); it != renamed.end()) id = it->second;
  };
  for (int32_t e = 1; e <= HeldEntries(n); ++e) {
    Entry& entry = n.entries[e];
    rename(entry.outcome.followUpQuest);
    for (QuestJump& j : entry.outcome.questJumps) rename(j.questId);
    for (Command& c : entry.document.commands) {
      if (c.type >= 0) rename(c.type);
      if (c.type != CommandType::Give) continue;
      // GIVE arguments of kind 0 (progress) and 1 (visibility) name a quest.
      for (CommandArg& a : c.args) {
        if (a.kind == 0 || a.kind == 1) rename32(a.id);
      }
    }
  }
}

}  // namespace

// Each entry of the read record whose quest id the table uses, or an entry
// renumbered before it now uses, takes the lowest positive id used by
// neither. Entries without a quest (id 0 or below) keep theirs. False, with
// nothing changed, when the ids run out.
bool RenumberImportedQuestIds(Npc& read) {
  // The ids the table uses (npc::IsQuestIdUsed for every id at once).
  std::vector<bool> used(kHighestQuestId + 1, false);
  for (int32_t n = 1; n <= npc::npcCount; ++n) {
    for (int32_t e = 1; e <= npc::EntryCountOf(n); ++e) {
      const int16_t q = npc::npcs[n].entries[e].questId;
      if (q > 0) used[static_cast<size_t>(q)] = true;
    }
  }
  Npc out = read;
  std::map<int32_t, int16_t> renamed;
  int32_t lowest = 1;
  for (int32_t e = 1; e <= HeldEntries(out); ++e) {
    Entry& entry = out.entries[e];
    if (entry.questId <= 0 || !used[static_cast<size_t>(entry.questId)]) continue;
    while (lowest <= kHighestQuestId && used[static_cast<size_t>(lowest)]) ++lowest;
    if (lowest > kHighestQuestId) return false;
    renamed.emplace(entry.questId, static_cast<int16_t>(lowest));
    entry.questId = static_cast<int16_t>(lowest);
    used[static_cast<size_t>(lowest)] = true;
  }
  RenameQuestReferences(out, renamed);
  read = std::move(out);
  return true;
}

void ExportNpc(const Npc& npc) {
  const FileDialogRequest request{true, "Save Npc Data", kNpcFilters, ProgramFolder(), npc.look.spriteName};
  std::string name = ChosenFileName(ShowFileDialog(request));
  if (name.empty()) return;
  // The extension is always added, so a picked "old.npc" gives "old.npc.npc".
  name += ".npc";
  if (!FileNameUsable(name)) return;
  WriteRecordFile(name, npc);
}

void ImportNpc(Npc& target) {
  const FileDialogRequest request{false, "Open Npc Data", kNpcFilters, ProgramFolder(), ""};
  const std::string name = ChosenFileName(ShowFileDialog(request));
  if (name.empty() || !FileNameUsable(name)) return;
  const std::string path = ProgramFilePath(name);
  if (!EngineLoader::FileExists(path)) return;
  std::vector<uint8_t> bytes;
  std::string why;
  Npc read;
  if (!ReadImportFile(path, bytes, why) || !DecodeWholeRecord(bytes, read, why)) {
    ReportFileProblem(name + " was not imported: " + why);
    return;
  }
  if (read.key.empty()) {
    ReportFileProblem(name + " was not imported: its NPC has no key");
    return;
  }
  if (!RenumberImportedQuestIds(read)) {
    ReportFileProblem(name + " was not imported: no quest ids are left for its entries");
    return;
  }
  // The NPC keeps its place and look on the map.
  read.location = target.location;
  read.look = target.look;
  // The key becomes part of asset paths: a key that may not name files
  // gives an NPC without a sprite.
  if (!npc::IsPlainNpcKey(read.key)) read.look.hasSprite = 0;
  target = std::move(read);
  npc::RepairEntryPages();
}

}  // namespace d2d
