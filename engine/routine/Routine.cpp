/*
 * Destroys the coroutine frame a Routine still owns when it is assigned over or goes away, and
 * logs exceptions that leave a routine's body.
 */
#include "engine/routine/Routine.h"

#include <string>

#include "engine/system/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
  failed = true;
  try {
    // Rethrows the current exception so that the handlers below can tell its type.
    throw;
  } catch (const std::exception& e) {
    log::Error(std::string("A routine failed and ended: ") + e.what());
  } catch (...) {
    log::Error("A routine failed and ended");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
