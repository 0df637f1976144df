// Builds the item file "ui\ui_items.dat" from the `item` sections.
#pragma once

#include <cstdint>
#include <vector>

#include "items/item.h"
#include "tools/contentc/source_text.h"

namespace content {

// One template per `[item ID]` section, in source order.
std::vector<ItemTemplate> BuildItemTemplates(const std::vector<Section>& sections);
// The 32-bit count, then the templates.
std::vector<uint8_t> EncodeItemFile(const std::vector<ItemTemplate>& templates);

}  // namespace content
