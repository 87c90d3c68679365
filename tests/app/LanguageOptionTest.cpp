// --lang stands in for the device language: the boot stores the game language it maps to.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string RunHookline(const std::string& arguments, int& code) {
  const std::string command = std::string(HOOKLINE_BINARY) + " " + arguments + " 2>&1";
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
  const int status = pclose(pipe);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return text;
}

TEST(LanguageOption, TheBootStoresTheLanguageGiven) {
  const fs::path dir = fs::temp_directory_path() / ("hookline-lang-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string data = " --data-dir " + (dir / "data").string();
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
