#pragma once
// Every check of the game's content, for `hookline validate` and before a run: the tables,
// the map parts and the ids the level tables name, the background picture list, every
// text's characters against the font of its language, and the pictures' sizes.
#include <string>
#include <vector>

class ContentCheck {
 public:
  // Each problem as one "file:line: message" (or "file: object N: ...") line.
  static std::vector<std::string> Problems();
};
