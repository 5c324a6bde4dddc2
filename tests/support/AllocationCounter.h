#pragma once
// Counts heap allocations of the program it is linked into (the benchmarks and the tests), so a benchmark can
// report how many a frame makes and a test can check that a steady frame makes none.
#include <cstddef>

namespace AllocationCounter {
/// Allocations made on this thread since the program started; always 0 where Counting() is false.
std::size_t Count();
/// False in a build with AddressSanitizer, which keeps its own allocation functions.
bool Counting();
} // namespace AllocationCounter
