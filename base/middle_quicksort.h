// The list sort of the browser and the item-source panel: a quicksort of
// entries lo..hi around the key of the middle entry, swapping whole entries,
// so equal keys come out in the same order as the game always gave them.
#pragma once

#include <cstdint>
#include <utility>

namespace sorting {

// `at(k)` gives entry k by reference and `key(entry)` its key; keys compare
// with < and > (texts by character codes).
template <class At, class Key>
void MiddleQuicksort(At&& at, Key&& key, int32_t lo, int32_t hi) {
  while (lo < hi) {
    auto pivot = key(at(lo + (hi - lo) / 2));
    int32_t i = lo, j = hi;
    for (;;) {
      while (key(at(i)) < pivot) ++i;
      while (key(at(j)) > pivot) --j;
      if (j < i) break;
      std::swap(at(i), at(j));
      --j;
      ++i;
      if (j < i) break;
    }
    // Recurse into the smaller side and loop on the larger one, so a long
    // sorted list cannot run the stack out.
    if (j - lo < hi - i) {
      if (lo < j) MiddleQuicksort(at, key, lo, j);
      lo = i;
    } else {
      if (i < hi) MiddleQuicksort(at, key, i, hi);
      hi = j;
    }
  }
}

}  // namespace sorting
