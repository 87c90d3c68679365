/*
 * Cuts a cell at each bar and trims the pieces.
 */
#include "data/MapPartList.h"

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  // For blank text this return comes before the subtraction below, which needs a found position.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::vector<std::string> MapPartList::Split(std::string_view cell) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  for (std::size_t bar = cell.find('|'); bar != std::string_view::npos; bar = cell.find('|', start)) {
    ids.emplace_back(Trim(cell.substr(start, bar - start)));
    start = bar + 1;
  }
  // The piece after the last bar: "1|" gives "1" and "".
  ids.emplace_back(Trim(cell.substr(start)));
  return ids;
}
