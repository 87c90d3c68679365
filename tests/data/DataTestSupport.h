#pragma once
// Shared by the data tests: a fresh in-memory store and the log lines a case produced.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/CustomConfig.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::OpenInMemory();
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
  }
  void TearDown() override {
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
    engine::PlayerPrefs::Close();
  }

  // Texts logged at `level` since the last call.
  static std::vector<std::string> Logged(engine::log::Level level) {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level == level) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  static std::vector<std::string> Warnings() { return Logged(engine::log::Level::Warn); }
  // Warnings and errors together, for cases that must log neither.
  static std::vector<std::string> Complaints() {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level >= engine::log::Level::Warn) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  static std::vector<std::string> Errors() { return Logged(engine::log::Level::Error); }

  static bool AnyStartsWith(const std::vector<std::string>& texts, std::string_view prefix) {
    return std::any_of(texts.begin(), texts.end(), [prefix](const std::string& t) { return t.starts_with(prefix); });
  }
};

// A data test whose cases move the difficulty adjustment: it starts and ends fresh.
class AdjustmentTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    CustomConfig::ResetForTests();
  }
  void TearDown() override {
    CustomConfig::ResetForTests();
    DataTest::TearDown();
  }
};
