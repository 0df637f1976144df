// Module itemManager: its variables and their reset.
#include "items/item_manager.h"

namespace itemManager {

codec::GrowArray<ItemTemplate> itemTemplates;
int32_t itemTemplateCount = 0;
std::array<int32_t, 10> digitDivisors{};
std::array<int32_t, 10> digitThresholds{};
bool browserFilter = false;

// Every variable of the module back to its value at start.
void Reset() {
  uiTables = {};
  fonts = {};
  editorTables = {};
  itemTemplates = {};
  itemTemplateCount = 0;
  digitDivisors = {};
  digitThresholds = {};
  browserFilter = false;
  ResetTooltipCache();
  ResetBrowser();
}

}  // namespace itemManager
