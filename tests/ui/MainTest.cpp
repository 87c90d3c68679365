/*
 * Runs the game's boot against a virtual clock, in-memory preferences and a recording host, then
 * checks what it sends, stores and loads next. SetUp registers both scenes and collects analytics
 * names through a publish observer. Launch picks the day, loads the boot scene and runs one frame,
 * after which a test reads the collected lists or runs more frames. Preferences last for one whole
 * test, so later launches in it see what earlier ones saved, which the retention test needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/LevelsManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "ui/menu/Main.h"

namespace {

using engine::SystemLanguage;

// A boot scene holding only Main, which goes on to an empty "Next".
class MainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::Time::Reset();
    engine::PlayerPrefs::OpenInMemory();
    auto host = std::make_unique<engine::TestHost>();
    // Taken before the move, because host is null once the channel owns the object.
    testHost = host.get();
    engine::HostChannel::Install(std::move(host));
    // The language test calls Main::Boot without Launch, so the clock has to be virtual from here
    // on.
    engine::Clock::SetVirtual(true);
    engine::SceneManager::Register("Next", [] {});
    engine::SceneManager::Register(
        "Boot", [] { engine::GameObject::Create("Main").AddComponent<Main>().NextSceneName = "Next"; });
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      if (name == "Analytics.CommonEvent" && msg) analytics.push_back(msg->getParam<std::string>());
    });
  }
  // The observer is removed first because it captures this and appends to analytics, so it must
  // not outlive the fixture. A test that never launched leaves loop null, and reset then does
  // nothing.
  void TearDown() override {
    EventManager::instance().SetPublishObserver(nullptr);
    loop.reset();
    engine::SceneManager::UnloadAll();
    engine::SceneManager::ClearRegistry();
    HeartBeatStatus::ResetForTests();
    GameAnalyticsForPlatform::ResetForTests();
    GameRemoteConfig::ResetForTests();
    GameLanguagesManager::ResetForTests();
    engine::HostChannel::Install(nullptr);
    engine::Application::SetSystemLanguage(std::nullopt);
    engine::Clock::SetVirtual(false);
    engine::PlayerPrefs::Close();
    engine::Time::Reset();
    engine::log::SetConsole(true);
  }

  // One launch on the given local day: the boot scene and its first frame.
  void Launch(const std::string& day) {
    ASSERT_TRUE(engine::Clock::SetVirtualStart(day + "T09:00:00").ok);
    engine::Clock::SetVirtual(true);
    engine::SceneManager::LoadScene("Boot");
    // On a relaunch within one test the new loop is built first, and the assignment then destroys
    // the old one.
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    loop->Frame();
  }

  // The host messages of the boot, as "name,payload".
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const auto& call : testHost->Calls()) {
      if (call.method == "onEvent" && call.args.size() == 2) {
        // An empty payload still leaves the comma, so Ads.InitRAD without data becomes
        // "Ads.InitRAD,".
        sent.push_back(std::get<std::string>(call.args[0]) + "," + std::get<std::string>(call.args[1]));
      }
    }
    return sent;
  }

  engine::TestHost* testHost = nullptr;
  std::unique_ptr<engine::MainLoop> loop;
  std::vector<std::string> analytics;
};

TEST_F(MainTest, TheHostHearsInitRadThenSetupAndTheTablesAreLoaded) {
  Launch("2026-12-23");
  // Game_Open goes to analytics first; the only other boot messages are these two, in order.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Analytics.CommonEvent,Game_Open", "Ads.InitRAD,", "Game.Setup,"}));
  EXPECT_EQ(LevelsManager::Instance().ChallengeModeUnlockLevel, 20);
  EXPECT_FALSE(LevelsManager::Instance().LevelsModeLevelConfig.LevelsConfigs.empty());
}

// The first launch, on 2026-12-31, fixes the date the others are measured from. 2027-01-01 is one
// day later across a year end and reports on both launches, so the event is not limited to once;
// 2027-01-02 is two days later and stays silent.
TEST_F(MainTest, RetentionIsReportedOnlyOnTheDayAfterTheFirstLaunch) {
  struct Case {
    const char* day;
    bool reported;
  };
  const Case launches[] = {{"2026-12-31", false}, {"2027-01-01", true}, {"2027-01-01", true}, {"2027-01-02", false}};
  for (const Case& c : launches) {
    // Without this, the report of an earlier launch would still be found after a later one.
    analytics.clear();
    Launch(c.day);
    const bool reported = std::find(analytics.begin(), analytics.end(), "Retention_1_Day") != analytics.end();
    EXPECT_EQ(reported, c.reported) << c.day;
    // Removes this launch's objects but keeps the scene registry, so the next Launch can load
    // "Boot" again.
    engine::SceneManager::UnloadAll();
  }
  EXPECT_EQ(GameDataManager::Instance().GetStringValue(GameDataManager::DataKey::FirstOpenDate), "2026-12-31");
}

TEST_F(MainTest, DeviceLanguagesBecomeTheGamesThree) {
  struct Case {
    SystemLanguage device;
    const char* stored;
  };
  const Case cases[] = {
      {SystemLanguage::ChineseTraditional, "Chinese"},
      {SystemLanguage::ChineseSimplified, "Chinese"},
      {SystemLanguage::Chinese, "Chinese"},
      {SystemLanguage::Portuguese, "Portuguese"},
      {SystemLanguage::English, "English"},
      {SystemLanguage::Unknown, "English"},
  };
  // The cases share one preference store, so the step from Portuguese to English passes only if
  // Boot overwrites the language stored before.
  for (const Case& c : cases) {
    engine::Application::SetSystemLanguage(c.device);
    Main::Boot();
    EXPECT_EQ(GameDataManager::Instance().GetStringValue(GameDataManager::DataKey::CurrentLanguage), c.stored);
  }
}

TEST_F(MainTest, TheBootLeavesAfterOneSecondOfFramesAndNotEarlier) {
  Launch("2026-12-23");  // frame 0
  loop->RunFrames(59);   // frames 1..59: one second of frames has passed at the end of 59
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Boot");
  loop->Frame();  // frame 60 asks for the next scene, which takes effect at its end
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Next");
}

}  // namespace
