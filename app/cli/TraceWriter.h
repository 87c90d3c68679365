#pragma once
// Writes every bus publication as one JSON line:
// {"frame":F,"time":T,"event":"Game.Win","payload":...}
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

class EventMessage;

class TraceWriter {
 public:
  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // False (with the reason in `error`) when the file cannot be created.
  bool Open(const std::filesystem::path& file, std::string& error);
  void Write(long long frame, double gameTime, std::string_view eventName, const EventMessage* msg);
  // Closes the file; false (with the reason in `error`) when any line did not reach it, so a
  // run on a full disk does not end as if its trace were whole.
  bool Finish(std::string& error);
  void Close();

 private:
  void NoteFailure();

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string failure_;  // the first write error, "" while every line went out
};
