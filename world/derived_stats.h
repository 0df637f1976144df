// The part of the current character's derived statistics that the item rules
// read: level, job, gender and the STR, DEX, INT and LUK totals. The stats
// recomputation fills them.
#pragma once

#include <cstdint>

namespace inventory {

extern int16_t level;
extern uint8_t job;
extern int16_t gender;  // 1 male, 2 female
extern int16_t totalStr, totalDex, totalInt, totalLuk;

}  // namespace inventory
