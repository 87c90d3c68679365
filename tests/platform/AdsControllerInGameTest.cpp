/*
 * Drives the rewarded-video controller from both of its sides: requests go in over the event bus
 * as a table of callbacks, and the host's answers come back as "name,payload" texts through
 * FromHost. The callbacks append to a shared Screen, so screen.outcomes tells which request was
 * answered and how. SetUp initialises the controller before any request, and that Init already
 * sends Ads.InitRAD. The rule behind the cases is that one host answer runs at most one callback,
 * taken from the latest request still waiting.
 */
#include <functional>
#include <string>
#include <vector>

#include "PlatformTest.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "platform/AdsControllerInGame.h"

namespace {

// What a requester saw, and the analytics events the bus carried.
struct Screen {
  std::vector<std::string> outcomes;
  std::vector<std::string> analytics;
  void OnAnalytics(const std::string& name) { analytics.push_back(name); }
};

class AdsControllerInGameTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ads = &AdsControllerInGame::Instance();
    ads->Init();
    EventManager::instance().register_(MessageSystemEvents::Analytics::CommonEvent,
                                       EventHandler::Of<&Screen::OnAnalytics>(&screen));
  }
  void TearDown() override {
    // The handler points at screen, a member of this fixture, so it has to leave the bus before
    // the fixture is destroyed.
    EventManager::instance().unregister(MessageSystemEvents::Analytics::CommonEvent,
                                        EventHandler::Of<&Screen::OnAnalytics>(&screen));
    PlatformTest::TearDown();
  }

  // A screen asks for a video the way every requester does: a table of two callbacks.
  void Request(const std::string& who) {
    // The callbacks hold who by value because they run later, when the host's answer arrives and
    // Request has long returned.
    PayloadTable table{
        {"OnRewardVideoFinish", std::function<void()>([this, who] { screen.outcomes.push_back(who + " finish"); })},
        {"OnRewardVideoCancel", std::function<void()>([this, who] { screen.outcomes.push_back(who + " cancel"); })}};
    EventManager::instance().notify(MessageSystemEvents::Ads::PlayRewardVideo, table);
  }

  AdsControllerInGame* ads = nullptr;
  Screen screen;
};

using Outcomes = std::vector<std::string>;
using Messages = std::vector<std::pair<std::string, std::string>>;

TEST_F(AdsControllerInGameTest, InitAsksTheHostToPrepareVideosOnce) {
  EXPECT_EQ(Sent(), (Messages{{"Ads.InitRAD", ""}}));
  ads->Init();
  // Sent() empties what it returns, so after the check above an empty list means the second Init
  // sent nothing.
  EXPECT_TRUE(Sent().empty());
  Request("chest");
  EXPECT_EQ(Sent(), (Messages{{"Ads.PlayRewardVideo", ""}}));
}

TEST_F(AdsControllerInGameTest, AFinishGrantsTheRequestersRewardOnce) {
  Request("chest");
  // The payload is empty, but the comma has to be there: the bridge drops a text without one.
  FromHost({"Ads.OnRewardVideoFinish,"});
  EXPECT_EQ(screen.outcomes, Outcomes{"chest finish"});
  EXPECT_EQ(screen.analytics, Outcomes{"Ads_Finish_RAD"});
  EXPECT_FALSE(ads->IsWaitingForOutcome());
}

TEST_F(AdsControllerInGameTest, ACancelRunsTheCancelOnly) {
  Request("skip");
  FromHost({"Ads.OnRewardVideoCancel,whatever"});
  EXPECT_EQ(screen.outcomes, Outcomes{"skip cancel"});
  EXPECT_EQ(screen.analytics, Outcomes{"Ads_Cancel_RAD"});
}

TEST_F(AdsControllerInGameTest, OfTwoRequestsBeforeAnOutcomeOnlyTheSecondIsAnswered) {
  Request("first");
  Request("second");
  FromHost({"Ads.OnRewardVideoFinish,"});
  EXPECT_EQ(screen.outcomes, Outcomes{"second finish"});
  // Both requests go to the host, yet the second replaces the callbacks of the first, which then
  // gets neither a finish nor a cancel.
  EXPECT_EQ(Sent(), (Messages{{"Ads.InitRAD", ""}, {"Ads.PlayRewardVideo", ""}, {"Ads.PlayRewardVideo", ""}}));
}

// One request followed by these answers in order, and the outcomes the requester should have seen
// by the end.
struct StrayCase {
  const char* name;
  std::vector<std::string> answers;
  Outcomes outcomes;
};

class StrayOutcomeTest : public AdsControllerInGameTest, public ::testing::WithParamInterface<StrayCase> {};

// A request is settled by its first answer; whatever the host sends after that grants nothing.
TEST_P(StrayOutcomeTest, NoRequestIsAnsweredTwice) {
  const StrayCase& c = GetParam();
  Request("coins");
  // Each answer gets a delivery of its own, so a later one finds the earlier one completely
  // handled.
  for (const std::string& answer : c.answers) FromHost({answer});
  EXPECT_EQ(screen.outcomes, c.outcomes);
  // Every answer still counts for analytics; the strays are logged.
  EXPECT_EQ(screen.analytics.size(), c.answers.size());
  // Each case sends at least two answers to its single request, so there is a stray to log every
  // time.
  EXPECT_TRUE(AnyContains(Errors(), "no request is waiting"));
}

// In ThreeFinishes the first finish runs the callback and the other two find no request: one
// outcome, but three analytics events.
INSTANTIATE_TEST_SUITE_P(
    Answers, StrayOutcomeTest,
    ::testing::Values(
        StrayCase{"FinishAfterFinish", {"Ads.OnRewardVideoFinish,", "Ads.OnRewardVideoFinish,"}, {"coins finish"}},
        StrayCase{"CancelAfterFinish", {"Ads.OnRewardVideoFinish,", "Ads.OnRewardVideoCancel,"}, {"coins finish"}},
        StrayCase{"FinishAfterCancel", {"Ads.OnRewardVideoCancel,", "Ads.OnRewardVideoFinish,"}, {"coins cancel"}},
        StrayCase{"ThreeFinishes",
                  {"Ads.OnRewardVideoFinish,", "Ads.OnRewardVideoFinish,", "Ads.OnRewardVideoFinish,"},
                  {"coins finish"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsControllerInGameTest, AFinishWithNothingRequestedGrantsNothing) {
  FromHost({"Ads.OnRewardVideoFinish,"});
  EXPECT_TRUE(screen.outcomes.empty());
  EXPECT_TRUE(AnyContains(Errors(), "no reward granted"));
}

TEST_F(AdsControllerInGameTest, ARewardThatAsksForTheNextVideoKeepsThatRequest) {
  // The reward asks for another video while its own request is still being settled. The controller
  // therefore has to let go of the first callbacks before it runs one of them; clearing them
  // afterwards would wipe out "next" and leave nothing waiting.
  PayloadTable table{{"OnRewardVideoFinish", std::function<void()>([this] {
                        screen.outcomes.push_back("first finish");
                        Request("next");
                      })},
                     {"OnRewardVideoCancel", std::function<void()>([] {})}};
  EventManager::instance().notify(MessageSystemEvents::Ads::PlayRewardVideo, table);
  FromHost({"Ads.OnRewardVideoFinish,"});
  EXPECT_TRUE(ads->IsWaitingForOutcome());
  FromHost({"Ads.OnRewardVideoFinish,"});
  EXPECT_EQ(screen.outcomes, (Outcomes{"first finish", "next finish"}));
}

TEST_F(AdsControllerInGameTest, AMissingOrMistypedCallbackIsNamedAndTheOtherStillWorks) {
  // The number 42 is refused when the request is made, not when the answer comes, and the valid
  // finish beside it is kept.
  PayloadTable table{{"OnRewardVideoFinish", std::function<void()>([this] { screen.outcomes.push_back("finish"); })},
                     {"OnRewardVideoCancel", 42}};
  EventManager::instance().notify(MessageSystemEvents::Ads::PlayRewardVideo, table);
  EXPECT_TRUE(AnyContains(Errors(), "\"OnRewardVideoCancel\" is not a callback"));
  FromHost({"Ads.OnRewardVideoFinish,"});
  EXPECT_EQ(screen.outcomes, Outcomes{"finish"});

  EventManager::instance().notify(MessageSystemEvents::Ads::PlayRewardVideo, PayloadTable{});
  EXPECT_TRUE(AnyContains(Errors(), "has no \"OnRewardVideoFinish\""));
  FromHost({"Ads.OnRewardVideoCancel,"});
  EXPECT_EQ(screen.outcomes, Outcomes{"finish"});
}

TEST_F(AdsControllerInGameTest, TheControllerIsOneKeptObjectThatLeavesTheBusWhenDestroyed) {
  EXPECT_EQ(&AdsControllerInGame::Instance(), ads);
  EXPECT_EQ(ads->gameObject().name(), "AdsControllerInGame");
  EXPECT_TRUE(ads->gameObject().isKept());
  // This destroys kept objects too, so ads must not be used from here on; the late request below
  // goes through the bus alone.
  engine::SceneManager::UnloadAll();
  EXPECT_EQ(EventManager::instance().HandlerCount("Ads.PlayRewardVideo"), 0u);
  Request("late");  // nobody handles it, nothing breaks
  EXPECT_TRUE(screen.outcomes.empty());
}

}  // namespace
