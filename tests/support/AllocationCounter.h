#pragma once
// Counts heap allocations of the benchmark program, so a benchmark can report how many a frame makes.
#include <cstddef>

namespace AllocationCounter {
/// Allocations made on this thread since the program started.
std::size_t Count();
} // namespace AllocationCounter
