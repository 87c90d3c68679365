// --lang stands in for the device language: the boot stores the game language it maps to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

// Splits one run in two: the exit code goes out through code, and the returned text is what the
// assertions print when that code is not 0.
std::string RunHookline(const std::string& arguments, int& code) {
  const apptest::ShellRun run = apptest::RunHooklineBinary(arguments);
  code = run.code;
  return run.text;
}

TEST(LanguageOption, TheBootStoresTheLanguageGiven) {
  const fs::path dir = fs::temp_directory_path() / ("hookline-lang-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The leading space lets this be appended to both command lines, so the dump reads the store the
  // game has just written.
  const std::string data = " --data-dir " + (dir / "data").string();
  // The store is kept between rounds, so each later language has to replace the one before it.
  for (const char* language : {"Chinese", "Portuguese", "English"}) {
    int code = -1;
    const std::string run = RunHookline(std::string("--headless --frames 2 --lang ") + language + data, code);
    ASSERT_EQ(code, 0) << run;
    const std::string dump = RunHookline("store dump" + data, code);
    ASSERT_EQ(code, 0) << dump;
    const auto json = nlohmann::json::parse(dump.substr(dump.find('{')));
    EXPECT_EQ(json["GameDataManager.Language"], language);
  }
  fs::remove_all(dir);
}

}  // namespace
