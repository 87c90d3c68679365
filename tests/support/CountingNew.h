#pragma once
// Replaces the global operator new/delete of the executable that includes this header (include
// it in exactly one file of a test or benchmark) with versions that count allocations, so
// a test can show that steady play touches no heap.
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_new {
inline std::atomic<bool> enabled{false};
inline std::atomic<long> count{0};

// Counts the allocations made while it lives.
class Scope {
 public:
  Scope() : start_(count.load()) { enabled = true; }
  ~Scope() { enabled = false; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  long Allocations() const { return count.load() - start_; }

 private:
  long start_;
};

inline void* Allocate(std::size_t size) noexcept {
  if (enabled.load(std::memory_order_relaxed)) count.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace counting_new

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
