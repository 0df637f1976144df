// Loading the item templates, then the table file, at start-up.
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"

namespace itemManager {

namespace {

// Reads the item file into itemTemplates, then has the engine load the table file, then fills the
// digit tables. LoadTables records in itemFileProblem why the item file could not be used, and
// TableFilesProblem turns that text, or the table file's own, into the start-up message. An empty
// text counts as success, so TableFilesProblem has meaning only after LoadTables has run.
constexpr const char* kItemFile = "ui\\ui_items.dat";
// Item ids are 16-bit, so a file of more templates cannot be indexed.
constexpr int32_t kMaxItemTemplates = 32767;

// Why the item file could not be used, as tableFileProblem says it.
std::string itemFileProblem;

}  // namespace

bool DecodeItemFile(const std::vector<uint8_t>& bytes, codec::GrowArray<ItemTemplate>& templates,
                    std::string& error) {
  codec::Reader r(bytes);
  int32_t n = r.Count<ItemTemplate>(r.I32(), "item count");
  if (n > kMaxItemTemplates) {
    r.Fail("item count " + std::to_string(n) + " above " + std::to_string(kMaxItemTemplates));
  }
  // Records are read into a local array and moved out only after success, so a damaged file leaves
  // the caller's templates as they were.
  codec::GrowArray<ItemTemplate> read;
  if (r.ok()) codec::ReadRecords(r, n, read);
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  templates = std::move(read);
  return true;
}

std::string TableFilesProblem() {
  // The item file comes first: when both files have a problem, the message names that one alone.
  for (const auto& [name, problem] :
       {std::pair{kItemFile, &itemFileProblem}, {kTableFile, &tableFileProblem}}) {
    if (problem->empty()) continue;
    return std::string(name) + " " + *problem +
           ".\n\nThe game cannot start without its data. The data is built from the game's sources: run "
           "`make run` in the game's folder.";
  }
  return {};
}

void LoadTables() {
  itemTemplates = {};
  itemTemplateCount = 0;

  std::vector<uint8_t> bytes;
  std::string error;
  // Holds unless the file is found; it is then cleared, and a failed read or decode sets its own
  // reason.
  itemFileProblem = "is missing";
  if (EngineLoader::FileExists(core::dataFolder + kItemFile)) {
    itemFileProblem.clear();
    if (!EngineLoader::ReadWholeFile(core::dataFolder + kItemFile, bytes)) {
      ReportIgnoredFile(kItemFile, "cannot be read");
      itemFileProblem = "cannot be read";
    } else if (!DecodeItemFile(bytes, itemTemplates, error)) {
      ReportIgnoredFile(kItemFile, error);
      itemFileProblem = "is damaged: " + error;
    }
    itemTemplateCount = itemTemplates.count();
  }
  LoadTableFile();

  digitDivisors[0] = 1;
  digitThresholds[0] = 0;
  int32_t p = 1;
  for (size_t i = 1; i < 10; ++i) {
    // The ninth step reaches 1,000,000,000, the largest power of ten an int32_t can hold; a tenth
    // would overflow.
    p *= 10;
    digitDivisors[i] = p;
    digitThresholds[i] = p;
  }
  browserFilter = true;
}

}  // namespace itemManager
