#pragma once
// What `hookline --version` prints: the version and the commit the binary was built from.
#include <string>

class Version {
 public:
  // "hookline 0.1 (commit 2e7b560abcde)"; "-dirty" follows a commit with local changes.
  static std::string Text();
};
