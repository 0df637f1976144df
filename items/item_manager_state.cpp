// The variables of module itemManager.
#include "items/item_manager.h"

namespace itemManager {

codec::GrowArray<ItemTemplate> itemTemplates;
int32_t itemTemplateCount = 0;
std::array<int32_t, 10> digitDivisors{};
std::array<int32_t, 10> digitThresholds{};
bool browserFilter = false;

}  // namespace itemManager
