#pragma once
// Counts the program's allocations, for tests that check a frame allocates nothing. Linking this
// library replaces the global operator new of the test program; under the address sanitizer, which
// keeps its own, nothing is counted and kAllocationCounting is false.
#include <cstddef>

namespace testing_world {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAllocationCounting = false;
#else
inline constexpr bool kAllocationCounting = true;
#endif

// Allocations made so far by the whole program.
std::size_t AllocationCount();

}  // namespace testing_world
