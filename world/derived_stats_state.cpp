// The variables of the derived statistics the item rules read.
#include "world/derived_stats.h"

namespace inventory {

int16_t level = 0;
uint8_t job = 0;
int16_t gender = 0;
int16_t totalStr = 0, totalDex = 0, totalInt = 0, totalLuk = 0;

}  // namespace inventory
