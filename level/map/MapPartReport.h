/*
 * Stamps problems with the file's name and appends them to a list owned by the caller, which must
 * outlive the report.
 */
#pragma once
// Collects the problems found in one map-part file.
#include <string>
#include <utility>
#include <vector>

#include "level/map/MapPartProblem.h"

class MapPartReport {
 public:
  MapPartReport(std::string file, std::vector<MapPartProblem>& out) : file_(std::move(file)), out_(out) {}

  void Map(std::string message) { out_.push_back({file_, 0, std::move(message)}); }
  void Object(int id, std::string message) { out_.push_back({file_, id, std::move(message)}); }
  const std::string& File() const { return file_; }
  // Counts the whole list, including entries that were in it before this report was made.
  std::size_t Count() const { return out_.size(); }

 private:
  std::string file_;
  std::vector<MapPartProblem>& out_;
};
