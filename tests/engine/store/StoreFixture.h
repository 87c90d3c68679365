#pragma once
// A store file in a fresh folder, the log captured, and the clock standing at a known local
// time so set-aside names can be predicted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../system/TempFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

class StoreFixture : public ::testing::Test {
 public:
  static std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 protected:
  static constexpr const char* kAsideName = "prefs.db.corrupt-20261223-093000";

  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::Clock::SetVirtual(true);
    ASSERT_TRUE(engine::Clock::SetVirtualStart("2026-12-23T09:30:00"));
    file_ = folder_ / "prefs.db";
  }
  void TearDown() override {
    engine::PlayerPrefs::OpenInMemory();
    engine::Clock::SetVirtual(false);
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path In(const std::string& name) const { return folder_ / name; }

  static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // Runs SQL on the file through a connection of its own, as another process would.
  static void RawExec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
  }
  // Whether some captured line of this level mentions every given part.
  static bool Logged(engine::log::Level level, std::initializer_list<std::string> parts) {
    for (const auto& line : engine::log::TakeCaptured()) {
      if (line.level != level) continue;
      bool all = true;
      for (const auto& part : parts) all = all && line.text.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

 private:
  TempFolder folder_;
  std::filesystem::path file_;
};
