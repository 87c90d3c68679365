#pragma once
// The counters and balances are written only by the game, which never makes them negative,
// never stores one as text and never starts the level sequence below 1. A value that breaks
// that came from outside (an edited or damaged save); at boot it is brought to the nearest
// value the game could have written, with one warning naming the key and both values, and
// saved, so the next boot finds it sound.
#include <string>
#include <vector>

class StoredValueRepair {
 public:
  struct Rule {
    const char* key;
    int low;
    int high;
  };
  // Every int key the rules guard, with its sound range.
  static const std::vector<Rule>& Rules();
  // Repairs every guarded key; returns how many it changed.
  static int Run();
};
