#include "platform/desktop/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (failed_) return;
  if (!out_.is_open()) {
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) {
      failed_ = true;
      Log::e(path_.string() + ": cannot be written; its lines are not kept");
      return;
    }
  }
  // Text from the game may be any bytes; a broken character must not cost the line.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  out_.flush();
}
