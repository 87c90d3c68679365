/*
 * Checks that analytics events raised on the bus arrive at the host with their name and payload
 * unchanged. SetUp initialises the service, which puts its handlers on the bus; after that a
 * notify is enough, and Sent() shows what went out.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "PlatformTest.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using Messages = std::vector<std::pair<std::string, std::string>>;

class GameAnalyticsForPlatformTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    GameAnalyticsForPlatform::Instance().Init();
  }
};

// An event on the bus, the text it carries, and the message name the host should receive it under.
struct ForwardCase {
  const Event<std::string>* busEvent;
  const char* payload;
  const char* hostName;
};

// The test framework finds this by its argument type and prints it on a failure instead of the raw
// bytes of the struct.
void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.hostName << "," << c.payload; }

class AnalyticsForwardTest : public GameAnalyticsForPlatformTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(AnalyticsForwardTest, EachBusEventGoesToTheHostUnderItsOwnNameUnchanged) {
  const ForwardCase& c = GetParam();
  EventManager::instance().notify(*c.busEvent, std::string(c.payload));
  EXPECT_EQ(Sent(), (Messages{{c.hostName, c.payload}}));
}

using Events = MessageSystemEvents::Analytics;
// The test names are built from the payloads, so these must differ even where the event repeats.
// The last payload shows that a comma passes through untouched.
INSTANTIATE_TEST_SUITE_P(
    Events, AnalyticsForwardTest,
    ::testing::Values(ForwardCase{&Events::LevelStart, "12", "Analytics.LevelStart"},
                      ForwardCase{&Events::LevelFail, "3", "Analytics.LevelFail"},
                      ForwardCase{&Events::LevelComplete, "C-7", "Analytics.LevelComplete"},
                      ForwardCase{&Events::CommonEvent, "Game_FinishBasicLevel-10", "Analytics.CommonEvent"},
                      ForwardCase{&Events::CommonEvent, "UnlockSkin_Beach, the red one", "Analytics.CommonEvent"}),
    [](const auto& p) { return "payload_" + CaseName(p.param.payload); });

TEST_F(GameAnalyticsForPlatformTest, TheBootCallsCommonEventDirectly) {
  GameAnalyticsForPlatform::Instance().CommonEvent("Game_Open");
  EXPECT_EQ(Sent(), (Messages{{"Analytics.CommonEvent", "Game_Open"}}));
}

TEST_F(GameAnalyticsForPlatformTest, ASecondInitForwardsNothingTwice) {
  // SetUp has already called Init. If this call added the handlers again, the single event below
  // would be sent twice.
  GameAnalyticsForPlatform::Instance().Init();
  EventManager::instance().notify(Events::CommonEvent, std::string("PerfectAngle"));
  EXPECT_EQ(Sent(), (Messages{{"Analytics.CommonEvent", "PerfectAngle"}}));
}

TEST_F(GameAnalyticsForPlatformTest, AServiceThatIsGoneLeavesTheBus) {
  // Dropping the service has to take its handlers along, or the next event would call a destroyed
  // object.
  GameAnalyticsForPlatform::ResetForTests();
  EventManager::instance().notify(Events::CommonEvent, std::string("PerfectAngle"));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
