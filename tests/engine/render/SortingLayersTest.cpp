/*
 * Checks the list of sorting layers: how SetOrder and Add build it, which rank a name gets, and
 * when the version moves. A rank is the name's index in the list, and higher ranks draw in front.
 * The list is shared state that outlives a test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

class SortingLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SortingLayers::Reset();
    log::SetConsole(false);
    log::SetCapture(true);
  }
  void TearDown() override {
    SortingLayers::Reset();
    log::TakeCaptured();
    log::SetCapture(false);
  }
};

TEST_F(SortingLayersTest, OrderComesFromTheList) {
  struct Case {
    std::string name;
    std::vector<std::string> given;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"game order",
       {"Background", "Default", "Ball", "Effect", "UI"},
       {"Background", "Default", "Ball", "Effect", "UI"}},
      {"Default left out goes first", {"Ball", "UI"}, {"Default", "Ball", "UI"}},
      {"duplicates keep their first place", {"A", "Default", "A", "B"}, {"A", "Default", "B"}},
      {"empty list", {}, {"Default"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, names from the case before would stay known and be kept after the listed ones:
    // {"Ball", "UI"} would end with "Background" and "Effect".
    SortingLayers::Reset();
    SortingLayers::SetOrder(c.given);
    EXPECT_EQ(SortingLayers::Names(), c.expected);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(SortingLayers::Rank(c.expected[i]), static_cast<int>(i));
  }
}

TEST_F(SortingLayersTest, LayersKnownBeforeButNotListedStayInFront) {
  SortingLayers::Add("Effect");
  SortingLayers::Add("UI");
  SortingLayers::SetOrder({"Background", "Default", "Ball"});
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Background", "Default", "Ball", "Effect", "UI"}));
}

TEST_F(SortingLayersTest, AddAppendsInFrontAndKnownNamesKeepTheirPlace) {
  SortingLayers::SetOrder({"Background", "Default"});
  SortingLayers::Add("Ball");
  // Already known, so it stays at index 0 and does not move to the front as a new name would.
  SortingLayers::Add("Background");
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Background", "Default", "Ball"}));
}

TEST_F(SortingLayersTest, UnknownNameDrawsAsDefaultAndIsReportedOnce) {
  SortingLayers::SetOrder({"Background", "Default", "UI"});
  log::TakeCaptured();
  // Rank 1 is the place of "Default" in this list. The second lookup must give the same answer
  // without a second line in the log.
  EXPECT_EQ(SortingLayers::Rank("Efect"), 1);
  EXPECT_EQ(SortingLayers::Rank("Efect"), 1);
  const auto lines = log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("Efect"), std::string::npos);
  EXPECT_EQ(SortingLayers::Rank(""), 1) << "an empty name means Default";
  EXPECT_TRUE(log::TakeCaptured().empty());
}

TEST_F(SortingLayersTest, VersionChangesWithTheOrderOnly) {
  // Only compared for equality: how far the number moves is not part of the rule.
  const auto before = SortingLayers::Version();
  SortingLayers::Rank("Default");
  // Adding a known name leaves the list as it was, so the version must hold still.
  SortingLayers::Add("Default");
  EXPECT_EQ(SortingLayers::Version(), before);
  SortingLayers::Add("Ball");
  EXPECT_NE(SortingLayers::Version(), before);
}

}  // namespace
}  // namespace engine
