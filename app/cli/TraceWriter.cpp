/*
 * Appends publications to a file as separate JSON lines; between Close and the next Open, writes
 * are silently dropped.
 */
#include "app/cli/TraceWriter.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "core/PayloadJson.h"

TraceWriter::~TraceWriter() { Close(); }

bool TraceWriter::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) error = file.string() + ": cannot write the trace: " + std::strerror(errno);
  return file_ != nullptr;
}

void TraceWriter::Write(long long frame, double gameTime, std::string_view eventName, const EventMessage* msg) {
  if (!file_) return;
  // The ordered type keeps the keys in this sequence; plain json would sort them by name.
  nlohmann::ordered_json line = {{"frame", frame}, {"time", gameTime}, {"event", eventName}, {"payload", PayloadJson::ToJson(msg)}};
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fputs(text.c_str(), file_);
  std::fputc('\n', file_);
}

// Clearing the pointer makes a second call harmless, which Open and the destructor rely on.
void TraceWriter::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}
