/*
 * Feeds HeartBeat texts through the host channel and reads back the ad availability and store link
 * that HeartBeatStatus keeps for the game. A report is taken whole or not at all: four flags
 * replace the old state, while fewer leave it as it was. SetUp calls Init once, which registers
 * the listeners that the reports need.
 */
#include <array>
#include <ostream>
#include <string>

#include "CaseName.h"
#include "PlatformTest.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

struct FlagsCase {
  const char* payload;
  std::array<bool, 4> flags;  // BAD visible, BAD valid, IAD valid, RAD valid
};

// The quotes make blanks visible in a failure, as in " 1,2,yes,1".
void PrintTo(const FlagsCase& c, std::ostream* os) { *os << '"' << c.payload << '"'; }

class HeartBeatFlagsTest : public PlatformTest, public ::testing::WithParamInterface<FlagsCase> {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    HeartBeatStatus::Instance().Init();
  }
  // The order here has to match FlagsCase::flags, since the two arrays are compared place by
  // place.
  static std::array<bool, 4> Flags() {
    const HeartBeatStatus& s = HeartBeatStatus::Instance();
    return {s.IsBADVisiable, s.IsBADValid, s.IsIADValid, s.IsRADValid};
  }
};

TEST_P(HeartBeatFlagsTest, FourFlagsSetEachAvailabilityExactlyWhenTheyAreOne) {
  FromHost({std::string("HeartBeat.AdsStatus,") + GetParam().payload});
  EXPECT_EQ(Flags(), GetParam().flags) << GetParam().payload;
  EXPECT_TRUE(Errors().empty());
}

// In " 1,2,yes,1" the leading blank alone makes the first flag false, because the part is compared
// untrimmed. Empty parts count as flags too, so ",,,1" has four.
INSTANTIATE_TEST_SUITE_P(Reports, HeartBeatFlagsTest,
                         ::testing::Values(FlagsCase{"1,1,1,1", {true, true, true, true}},
                                           // The fourth flag alone decides whether a video may be offered.
                                           FlagsCase{"1,1,1,0", {true, true, true, false}},
                                           FlagsCase{"0,0,0,1", {false, false, false, true}},
                                           // Only "1" is yes: blanks, other digits and words are no.
                                           FlagsCase{" 1,2,yes,1", {false, false, false, true}},
                                           FlagsCase{",,,1", {false, false, false, true}},
                                           // Parts after the fourth are ignored.
                                           FlagsCase{"0,1,0,1,0,0", {false, true, false, true}}),
                         [](const auto& p) { return "payload_" + CaseName(p.param.payload); });

TEST_F(HeartBeatFlagsTest, FewerThanFourFlagsAreLoggedAndChangeNothing) {
  // All four start as true, so a short report that cleared even one of them would show.
  FromHost({"HeartBeat.AdsStatus,1,1,1,1"});
  for (const char* report : {"HeartBeat.AdsStatus,0,0,0", "HeartBeat.AdsStatus,", "HeartBeat.AdsStatus,0"}) {
    FromHost({report});
    EXPECT_EQ(Flags(), (std::array<bool, 4>{true, true, true, true})) << report;
    EXPECT_TRUE(AnyContains(Errors(), "four expected")) << report;
  }
}

TEST_F(HeartBeatFlagsTest, NoVideoIsAvailableBeforeTheFirstReport) {
  EXPECT_EQ(Flags(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_TRUE(HeartBeatStatus::Instance().AppStoreURL.empty());
}

TEST_F(HeartBeatFlagsTest, TheStoreLinkIsKeptWithItsCommas) {
  // Unlike the flags, this payload must not be split at commas, or the link would end at "x=1".
  FromHost({"HeartBeat.SetAppStoreURL,market://details?id=com.hookline.game&x=1,2"});
  EXPECT_EQ(HeartBeatStatus::Instance().AppStoreURL, "market://details?id=com.hookline.game&x=1,2");
}

TEST_F(HeartBeatFlagsTest, ASecondInitDoesNotListenTwice) {
  HeartBeatStatus::Instance().Init();
  EXPECT_TRUE(AnyContains(Errors(), "already initialised"));
  // A second listener would handle each report twice, so the repeated Init has to stop before it
  // registers.
  EXPECT_EQ(bridge->ListenerCount("HeartBeat.AdsStatus"), 1u);
}

}  // namespace
