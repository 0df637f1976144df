// The content check of the mobs: both mob files decode with the game's own
// loader, and every picture, sound, item, mob and node a template or a spawn
// record names exists.
#pragma once

#include <string>
#include <vector>

#include "tools/contentc/asset_check.h"

namespace content {

// worldNames[w] is the name of world w; spawn records must name a map of
// the worlds.
void CheckMobs(const CheckOptions& options, const std::vector<std::string>& worldNames, CheckReport& report);

}  // namespace content
