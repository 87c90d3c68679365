#pragma once
// The pictures of the resource folders against the size limits (data/ContentLimits.h): each
// side of each picture, and all of them decoded together. Read from the files' headers only,
// so a picture far too large is named without being decoded. A picture in an earlier resource
// folder hides the one of the same path in a later folder, as it does in the game.
#include <string>
#include <vector>

class PictureCheck {
 public:
  // One "file: message" line a problem.
  static std::vector<std::string> Problems();
};
