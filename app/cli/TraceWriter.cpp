/*
 * Appends events to a JSON-lines file between Open and Finish. A write error does not stop the
 * run: NoteFailure keeps it until Finish hands it back. Close, which the destructor also uses,
 * drops errors.
 */
#include "app/cli/TraceWriter.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/PayloadJson.h"
#include "engine/system/Log.h"

TraceWriter::~TraceWriter() { Close(); }

bool TraceWriter::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  path_ = file;
  failure_.clear();
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) error = file.string() + ": cannot write the trace: " + std::strerror(errno);
  return file_ != nullptr;
}

void TraceWriter::Write(long long frame, double gameTime, std::string_view eventName, const EventMessage* msg) {
  if (!file_) return;
  // The ordered type keeps the keys in the order written here.
  nlohmann::ordered_json line = {
      {"frame", frame}, {"time", gameTime}, {"event", eventName}, {"payload", PayloadJson::ToJson(msg)}};
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (std::fputs(text.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF) NoteFailure();
}

void TraceWriter::NoteFailure() {
  // The first error is kept and logged once, however many lines fail after it.
  if (!failure_.empty()) return;
  failure_ = path_.string() + ": the trace could not be written: " + std::strerror(errno);
  engine::log::Error(failure_);
}

bool TraceWriter::Finish(std::string& error) {
  // Written lines may still sit in the buffer, so a full disk can first show here.
  if (file_ != nullptr && (std::fflush(file_) != 0 || std::ferror(file_) != 0)) NoteFailure();
  if (file_ != nullptr && std::fclose(file_) != 0) NoteFailure();
  file_ = nullptr;
  error = failure_;
  return failure_.empty();
}

void TraceWriter::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}
