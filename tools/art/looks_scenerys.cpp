// Painters: scenery looks.
#include "tools/art/looks.h"

namespace art {

void AddSceneryLooks(std::map<std::string, Painter>& out) { (void)out; }

}  // namespace art
