#pragma once
// A file that grows by one JSON object a line, each line on disk before Append returns, so a
// run that is killed keeps what it wrote. Opened on the first line; a file that cannot be
// written is reported once and the lines go nowhere.
#include <filesystem>
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <utility>

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

  void Append(const nlohmann::ordered_json& line);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  bool failed_ = false;
};
