/*
 * Stamps one file name on each problem and appends it to a list the caller owns.
 */
#pragma once
// Collects the problems found in one table file.
#include <string>
#include <utility>
#include <vector>

#include "data/TableProblem.h"

class TableReport {
 public:
  TableReport(std::string file, std::vector<TableProblem>& out) : file_(std::move(file)), out_(out) {}

  void At(int line, std::string message) { out_.push_back({file_, line, std::move(message)}); }
  const std::string& File() const { return file_; }

 private:
  std::string file_;
  // A reference, so the list must outlive the report.
  std::vector<TableProblem>& out_;
};
