// Temporary bodies of engine routines the maps branch calls before they land
// on main.
#include "engine/stubs_maps.h"

#include "engine/codec.h"
#include "engine/core.h"

namespace EngineLoader {
int32_t LoadTextAsset(const std::string& name, std::vector<uint8_t>& bytes, bool quiet) {
  bytes.clear();
  for (const std::string* folder : {&core::dataFolder, &core::devFolder}) {
    std::string p = ResolvePath(*folder + name + ".txt");
    if (!p.empty() && codec::ReadFile(p, bytes)) return static_cast<int32_t>(bytes.size());
  }
  if (!quiet) core::CriticalMessage("txt/inf file not found: " + name);
  return 0;
}
}  // namespace EngineLoader

namespace mainForm {
void Form_Refresh() {}
}  // namespace mainForm
