#pragma once
// Replaces the global operator new/delete of the executable that includes this header (include
// it in exactly one file of a test or benchmark) with versions that count allocations, so
// a test can show that steady play touches no heap.
#include <new>

#include "CountingScope.h"

// The operators hand out malloc memory, which the matching deletes free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* p = counting_new::Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counting_new::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counting_new::Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
