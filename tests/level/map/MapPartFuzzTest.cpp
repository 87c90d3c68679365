// Broken files from outside never crash the loader: shipped parts damaged at random (bytes
// flipped, text cut short, values swapped for values of other types, keys dropped) always
// give either a part or problems, never both, and every problem names the file.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MapPartTestSupport.h"
#include "engine/resources/Resources.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using mapparts_test::json;

std::string ShippedText(const std::string& id) {
  engine::Resources::ResetRoots();
  return engine::Resources::LoadText(std::string(MapPartFile::Folder) + id + ".json").value_or("");
}

void ExpectEitherPartOrProblems(const std::string& text) {
  const MapPartFile::Result result = MapPartFile::Parse(text, "fuzzed.json");
  EXPECT_NE(result.Part.has_value(), !result.Problems.empty());
  for (const MapPartProblem& problem : result.Problems) {
    EXPECT_EQ(problem.file, "fuzzed.json");
    EXPECT_FALSE(problem.message.empty());
  }
}

// Every value somewhere in the tree, by pointer into the document.
void Collect(json& node, std::vector<json*>& out) {
  out.push_back(&node);
  if (node.is_structured()) {
    for (auto& child : node) Collect(child, out);
  }
}

const std::vector<json> kOddValues{
    nullptr, true, -1, 0, 7, 2.5, -1e30, "", "x|y", "Node", json::array(), json::object(), json::array({1, 2})};

class MapPartFuzz : public ::testing::TestWithParam<const char*> {};

TEST_P(MapPartFuzz, DamagedBytesAndCutsAreReportedNotFatal) {
  const std::string original = ShippedText(GetParam());
  ASSERT_FALSE(original.empty());
  std::mt19937 random(1234);
  for (int round = 0; round < 150; ++round) {
    std::string text = original;
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    const int flips = 1 + round % 4;
    for (int i = 0; i < flips; ++i) text[at(random)] = static_cast<char>(random() % 256);
    if (round % 5 == 0) text.resize(at(random));
    ExpectEitherPartOrProblems(text);
  }
}

TEST_P(MapPartFuzz, ValuesOfTheWrongKindAreReportedNotFatal) {
  const json original = json::parse(ShippedText(GetParam()));
  std::mt19937 random(99);
  for (int round = 0; round < 300; ++round) {
    json document = original;
    std::vector<json*> values;
    Collect(document, values);
    json* target = values[random() % values.size()];
    if (round % 3 == 0 && target->is_object() && !target->empty()) {
      auto key = target->begin();
      std::advance(key, static_cast<long>(random() % target->size()));
      target->erase(key.key());
    } else {
      *target = kOddValues[random() % kOddValues.size()];
    }
    ExpectEitherPartOrProblems(document.dump());
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MapPartFuzz, ::testing::Values("7", "25", "40"),
                         [](const auto& p) { return std::string("part_") + p.param; });

}  // namespace
