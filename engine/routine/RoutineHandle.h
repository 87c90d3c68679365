#pragma once
// A handle to a started routine. Copyable; stays safe after the routine has ended.
#include <cstdint>

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  // Ends the routine without running further; nothing happens if it already ended.
  void Stop() const;
  bool IsRunning() const;
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_ = 0;  // 0: no routine
};

}  // namespace engine
