// The installed manual keeps up with the command line: every option and command that
// `hookline --help` lists is in the man page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/cli/CommandLine.h"

namespace {

std::string ManPageText() {
  const auto file = std::filesystem::path(HOOKLINE_RESOURCE_DIR).parent_path() / "packaging" / "hookline.6";
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  // troff writes a hyphen as \- so it is not broken at line ends.
  return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

TEST(ManPageTest, NamesEveryOptionAndCommandOfTheHelp) {
  const std::string manual = ManPageText();
  ASSERT_FALSE(manual.empty()) << "packaging/hookline.6 is missing";
  const std::string usage = CommandLine::Usage();
  std::set<std::string> names;
  const std::regex option(R"(--[a-z][a-z-]*)");
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
    names.insert(it->str());
  }
  for (const char* command : {"validate", "store dump", "store set", "HOOKLINE_RESOURCES"}) names.insert(command);
  ASSERT_GT(names.size(), 15u) << "the help text's options were not found";
  for (const std::string& name : names)
    EXPECT_NE(manual.find(name), std::string::npos) << name << " is not in the man page";
}

}  // namespace
