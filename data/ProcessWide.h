#pragma once
// The one process-wide instance of a manager: made on first use, kept until the process
// ends. Tests that must see a manager made afresh (the language manager reads its key only
// when it is made) call ResetForTests(); the game never does, so references to Instance()
// stay valid for the whole run.
#include <memory>

template <class T>
class ProcessWide {
 public:
  static T& Instance() {
    std::unique_ptr<T>& slot = Slot();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  // Drops the instance; the next Instance() makes a new one. Earlier references dangle.
  static void ResetForTests() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};
