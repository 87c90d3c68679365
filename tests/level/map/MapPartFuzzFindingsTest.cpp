// Inputs the map-part fuzz target (fuzz/MapPartFuzzer.cpp) found to break the loader, kept as
// cases: each must give problems that name the file, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "level/map/MapPartFile.h"

namespace {

struct Finding {
  const char* name;
  std::string text;
  const char* problem;  // a part of the one problem expected
};

void PrintTo(const Finding& finding, std::ostream* out) { *out << finding.name; }

std::string ShippedPartWith(const std::string& from, const std::string& to) {
  engine::Resources::ResetRoots();
  std::string text = engine::Resources::LoadText(std::string(MapPartFile::Folder) + "1.json").value_or("");
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class MapPartFuzzFinding : public ::testing::TestWithParam<Finding> {};

TEST_P(MapPartFuzzFinding, IsAProblemOfTheFileNotACrash) {
  const Finding& finding = GetParam();
  ASSERT_FALSE(finding.text.empty());
  MapPartFile::Result result;
  ASSERT_NO_THROW(result = MapPartFile::Parse(finding.text, "found.json"));
  EXPECT_FALSE(result.Part.has_value());
  ASSERT_EQ(result.Problems.size(), 1u);
  EXPECT_EQ(result.Problems[0].file, "found.json");
  EXPECT_NE(result.Problems[0].message.find(finding.problem), std::string::npos) << result.Problems[0].message;
}

// nlohmann reports a number beyond a double as out_of_range, not as a parse_error; the loader
// caught only the latter and the game ended in std::terminate.
INSTANTIATE_TEST_SUITE_P(
    Found, MapPartFuzzFinding,
    ::testing::Values(Finding{"NumberBeyondADouble", ShippedPartWith("\"height\":", "\"height\":4444e444, \"h\":"),
                              "not JSON: number overflow parsing '4444e444'"},
                      Finding{"NegativeNumberBeyondADouble", "{\"width\": -1e400}", "not JSON: number overflow"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
