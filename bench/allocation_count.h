// Every allocation a program makes through operator new is counted (the
// program links allocation_count.cpp, which replaces operator new), so a
// frame can show that it allocates nothing.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made through operator new since the program started.
int64_t Allocations();

}  // namespace bench
