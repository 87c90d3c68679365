#pragma once
// A level's map parts as written in its table cell: ids between vertical bars, "1|2|3".
#include <string>
#include <string_view>
#include <vector>

class MapPartList {
 public:
  // Every piece between bars, trimmed of surrounding white space, in order. Empty pieces are
  // kept (an empty cell gives one empty id) so that the map builder and the validator see
  // exactly what the table says.
  static std::vector<std::string> Split(std::string_view cell);
};
