#include "engine/system/LogText.h"

namespace engine::log {

std::string Quoted(std::string_view value) {
  if (value.size() <= kQuotedLimit) return "\"" + std::string(value) + "\"";
  std::size_t cut = kQuotedLimit;
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(value.substr(0, cut)) + "…\" (" + std::to_string(value.size()) + " bytes)";
}

}  // namespace engine::log
