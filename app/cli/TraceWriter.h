#pragma once
// Writes every bus publication as one JSON line:
// {"frame":F,"time":T,"event":"Game.Win","payload":...}
#include <cstdio>
#include <filesystem>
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
  void Close();

 private:
  std::FILE* file_ = nullptr;
};
