// Empty bodies of the routines in items/pending.h.
#include "items/pending.h"

namespace inventory {
void RecordCollectionCard(int16_t) {}
}  // namespace inventory
