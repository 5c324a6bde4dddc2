#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// AddressSanitizer checks that every block goes back the way it came, which allocation functions of our own on
// top of malloc would break; a sanitized build keeps the sanitizer's and counts nothing.
#if defined(__SANITIZE_ADDRESS__)
#define TARVIK_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIK_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef TARVIK_COUNT_ALLOCATIONS
#define TARVIK_COUNT_ALLOCATIONS 1
#endif

#if TARVIK_COUNT_ALLOCATIONS
namespace {
thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded ? rounded : align)) return memory;
    throw std::bad_alloc();
}
} // namespace

std::size_t AllocationCounter::Count() {
    return allocations;
}

bool AllocationCounter::Counting() {
    return true;
}

// The program's allocation functions: the standard ones with a count in front.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
#else
std::size_t AllocationCounter::Count() {
    return 0;
}

bool AllocationCounter::Counting() {
    return false;
}
#endif
