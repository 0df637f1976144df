// Module itemManager: its variables, their reset, and the item browser not
// built yet.
#include "items/item_manager.h"

namespace itemManager {

codec::GrowArray<ItemTemplate> itemTemplates;
int32_t itemTemplateCount = 0;
std::array<int32_t, 10> digitDivisors{};
std::array<int32_t, 10> digitThresholds{};
bool browserFilter = false;

// ------------------------------------------------------------ not built yet

// Filled in by the item browser.
void BuildItemBrowserList() {}
void DrawItemBrowser() {}
void ItemBrowserMouseDown() {}
void ItemBrowserMouseUp(int32_t) {}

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
}

}  // namespace itemManager
