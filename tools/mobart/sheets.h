// The mob sheets: one picture per mob picture name, laid out as the mob
// templates cut it (a strip per action slot at its rowY, frames across).
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "world/mob_records.h"

namespace mobart {

// The sheet of picture `name` for every template that uses it.
mapart::Canvas DrawSheet(const std::string& name, const std::vector<const mob::MobTemplate*>& users);

}  // namespace mobart
