// The content check of the worlds and maps: every map a world or a gate
// leads to, and every picture and piece of music a map or world names.
#pragma once

#include <string>
#include <vector>

#include "tools/contentc/asset_check.h"

namespace content {

// worldNames[w] is the name of world w (world 0 the overview). Reads the
// world files with the game's own loader and each map file with the game's
// line reader; adds a problem for every name that resolves to nothing.
void CheckWorldsAndMaps(const CheckOptions& options, const std::vector<std::string>& worldNames,
                        CheckReport& report);

}  // namespace content
