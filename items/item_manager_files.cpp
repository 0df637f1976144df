// Loading the item templates, then the table file, at start-up.
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"

namespace itemManager {

namespace {

constexpr const char* kItemFile = "ui\\ui_items.dat";

}  // namespace

bool DecodeItemFile(const std::vector<uint8_t>& bytes, codec::GrowArray<ItemTemplate>& templates,
                    std::string& error) {
  codec::Reader r(bytes);
  int32_t n = CheckedCount(r, r.I32(), "item count");
  codec::GrowArray<ItemTemplate> read;
  if (r.ok()) ReadRecords(r, n, read);
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  templates = std::move(read);
  return true;
}

void LoadTables() {
  itemTemplates = {};
  itemTemplateCount = 0;

  std::vector<uint8_t> bytes;
  std::string error;
  if (EngineLoader::FileExists(core::dataFolder + kItemFile)) {
    if (!EngineLoader::ReadWholeFile(core::dataFolder + kItemFile, bytes)) {
      ReportIgnoredFile(kItemFile, "cannot be read");
    } else if (!DecodeItemFile(bytes, itemTemplates, error)) {
      ReportIgnoredFile(kItemFile, error);
    }
    itemTemplateCount = itemTemplates.count();
  }
  LoadTableFile();

  digitDivisors[0] = 1;
  digitThresholds[0] = 0;
  int32_t p = 1;
  for (size_t i = 1; i < 10; ++i) {
    p *= 10;
    digitDivisors[i] = p;
    digitThresholds[i] = p;
  }
  browserFilter = true;
}

}  // namespace itemManager
