// Imported ".npc" and ".raw" files: bytes taken as one whole NPC record, or
// one whole document record, write back to the very bytes they were read from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editors/d2d_document_files.h"

namespace {

template <class R>
void RoundTrip(const std::vector<uint8_t>& bytes) {
  R record;
  std::string why;
  if (!d2d::DecodeWholeRecord(bytes, record, why)) return;
  std::vector<uint8_t> out;
  if (!codec::Encode(record, out) || out != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  RoundTrip<Npc>(bytes);
  RoundTrip<Document>(bytes);
  return 0;
}
