#pragma once
// The allocation counter the counting operator new (CountingNew.h) feeds. A file that only
// reads the counter includes this header; exactly one file of the executable includes
// CountingNew.h, which installs the operators.
#include <atomic>
#include <cstdlib>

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
