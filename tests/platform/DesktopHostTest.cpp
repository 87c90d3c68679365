/*
 * Runs the desktop host, which simulates videos, logs calls as JSON lines and pushes settings from
 * a file, together with the game services that talk to it. Time is a number the test sets: Frame
 * moves it and then delivers, so a video loads or ends for the game only when a frame reaches that
 * moment. The host is installed before the services start, because their Init may already call it.
 * Each host test has its own temporary folder for both the settings read and the logs written. The
 * two parameterised suites at the end check the settings parsers without a host.
 */
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlatformTest.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/system/Application.h"
#include "engine/system/Time.h"
#include "platform/AdsControllerInGame.h"
#include "platform/TaziUtil.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/RemoteSettingsFile.h"

namespace {

namespace fs = std::filesystem;

class DesktopHostTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for the tests within one process.
    folder = fs::temp_directory_path() /
             ("hookline-desktop-host-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would add its old log lines to the
    // counts.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // DesktopHost::ForDataFolder is given no path, so this is how it finds the test's folder.
    engine::Application::SetPersistentDataPath(folder);
  }
  void TearDown() override {
    PlatformTest::TearDown();
    engine::Application::SetPersistentDataPath(std::nullopt);
    // One test moves the engine's own clock, which would otherwise carry over into the next test.
    engine::Time::Reset();
    std::error_code ignored;
    // With an error code the call reports a failed delete instead of throwing, so cleaning up
    // cannot fail a test.
    fs::remove_all(folder, ignored);
  }

  // The simulation on a clock the test moves, then the game's services as the boot starts them.
  void Start(DesktopHostOptions options = {}) {
    // The lambda reads now through this on each call, so the host sees every change that Frame
    // makes. The channel owns the host; the member only points at it.
    host =
        &InstallHost(std::make_unique<DesktopHost>(folder, std::move(options), HostSettings{}, [this] { return now; }));
    Boot();
  }
  void Boot() {
    HeartBeatStatus::Instance().Init();
    GameRemoteConfig::Instance().Init();
    GameAnalyticsForPlatform::Instance().Init();
    // This Init sends Ads.InitRAD, and the first video's loading time counts from there.
    AdsControllerInGame::Instance().Init();
  }
  // One frame at this time: the host acts, then its messages reach the game.
  void Frame(double seconds) {
    // The clock has to move before the delivery, since the host decides by it what is due.
    now = seconds;
    engine::HostChannel::Current().Deliver();
  }
  void Request() {
    PayloadTable table{{"OnRewardVideoFinish", std::function<void()>([this] { outcomes.push_back("finish"); })},
                       {"OnRewardVideoCancel", std::function<void()>([this] { outcomes.push_back("cancel"); })}};
    EventManager::instance().notify(MessageSystemEvents::Ads::PlayRewardVideo, table);
  }
  // This is the game's view, which changes only when a delivered report reaches HeartBeatStatus,
  // so it can lag behind the host.
  static bool VideoReady() { return HeartBeatStatus::Instance().IsRADValid; }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::vector<nlohmann::json> Lines(const std::string& name) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / name);
    // A line that is not valid JSON makes parse throw and fails the test. A file that does not
    // exist gives an empty list.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  static std::vector<std::string> Names(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> names;
    // Messages sent through the bridge are logged with a "name"; a direct call such as vibrator is
    // known by its "method" alone.
    for (const auto& line : lines) names.push_back(line.value("name", line.value("method", std::string("?"))));
    return names;
  }

  fs::path folder;
  double now = 0.0;
  // Null until Start, or a test that installs its own host, sets it.
  DesktopHost* host = nullptr;
  std::vector<std::string> outcomes;
};

using Outcomes = std::vector<std::string>;

TEST_F(DesktopHostTest, AVideoIsReportedLoadedAMomentAfterTheGameInitialisesVideos) {
  DesktopHostOptions options;
  options.AdLoadSeconds = 1.0;
  Start(options);
  // Loading starts at 0 and takes 1 second. The limit is inclusive: 0.9 is too early and exactly
  // 1.0 is enough.
  Frame(0.9);
  EXPECT_FALSE(VideoReady());
  Frame(1.0);
  EXPECT_TRUE(VideoReady());
}

TEST_F(DesktopHostTest, AWatchedVideoPaysOnceAndAnotherLoadsAfterIt) {
  DesktopHostOptions options;
  options.AdLoadSeconds = 1.0;
  options.VideoSeconds = 2.0;
  Start(options);
  Frame(1.0);
  // The video runs from the moment of the request, 1.0, and not from the next frame at 1.1, so it
  // ends at 1.0 + 2.0 = 3.0. The next one starts loading then and is ready at 3.0 + 1.0 = 4.0.
  Request();
  // Answers wait for the next frame, however soon the host has them.
  EXPECT_TRUE(VideoReady());
  EXPECT_GT(host->PendingCount(), 0u);
  Frame(1.1);
  EXPECT_FALSE(VideoReady());
  EXPECT_TRUE(host->IsVideoPlaying());
  Frame(2.9);
  EXPECT_TRUE(outcomes.empty());
  Frame(3.0);
  EXPECT_EQ(outcomes, Outcomes{"finish"});
  Frame(3.9);
  EXPECT_FALSE(VideoReady());
  Frame(4.0);
  EXPECT_TRUE(VideoReady());
  Frame(10.0);
  EXPECT_EQ(outcomes, Outcomes{"finish"});
}

TEST_F(DesktopHostTest, AScriptedCancelEndsTheNextVideoOnlyThenVideosAreWatchedAgain) {
  Start();
  // The script covers one video and is then used up. The frames leave more time than the defaults
  // need, which are 1 second to load and 2 to watch.
  host->ScriptNextVideo(VideoPresenter::Result::Cancelled);
  Frame(1.0);
  Request();
  Frame(5.0);
  EXPECT_EQ(outcomes, Outcomes{"cancel"});
  Frame(7.0);
  Request();
  Frame(12.0);
  EXPECT_EQ(outcomes, (Outcomes{"cancel", "finish"}));
}

TEST_F(DesktopHostTest, TheDataFolderSettingsScriptVideosOnTheGamesClock) {
  // The file has to be in place before ForDataFolder reads it.
  Write("desktop-host.json", R"({"adLoadSeconds": 0.5, "videoSeconds": 0.25, "videos": ["cancel", "finish"]})");
  engine::Time::Reset();
  host = &InstallHost(DesktopHost::ForDataFolder());
  Boot();
  // BeginFrame takes the length of the frame, not the time reached. This host follows the engine's
  // clock, so one frame of 0.5 seconds is just enough to load the first video.
  engine::Time::BeginFrame(0.5);
  host->Deliver();
  ASSERT_TRUE(VideoReady());
  for (const char* expected : {"cancel", "finish"}) {
    Request();
    // The first of these frames of 0.25 ends the video, the next two load another in 0.5 seconds,
    // and the fourth is to spare, so the second round finds a video ready.
    for (int frame = 0; frame < 4; ++frame) {
      engine::Time::BeginFrame(0.25);
      host->Deliver();
    }
    EXPECT_EQ(outcomes.back(), expected);
  }
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(DesktopHostTest, ARequestWithNoVideoLoadedIsCancelledAtOnce) {
  Start();
  Request();
  // Even an immediate cancel is queued like any other answer and needs a frame to reach the game.
  // At 0.1 the first video is still loading.
  Frame(0.1);
  EXPECT_EQ(outcomes, Outcomes{"cancel"});
  EXPECT_TRUE(AnyContains(Errors(), "none is loaded"));
}

TEST_F(DesktopHostTest, ARequestWhileAVideoPlaysIsCancelledAndTheLateFinishGrantsNothing) {
  Start();
  Frame(1.0);
  Request();
  Frame(1.5);
  // The first video would finish at 3.0. This request replaces the waiting callbacks and is
  // cancelled at 1.6, which settles it, so the finish delivered at 10.0 finds no request waiting.
  Request();
  Frame(1.6);
  EXPECT_EQ(outcomes, Outcomes{"cancel"});
  Frame(10.0);
  EXPECT_EQ(outcomes, Outcomes{"cancel"});
}

TEST_F(DesktopHostTest, AnalyticsAndEveryCallFromTheGameAreWrittenAsJsonLines) {
  Start();
  EventManager::instance().notify(MessageSystemEvents::Analytics::LevelStart, std::string("3"));
  EventManager::instance().notify(MessageSystemEvents::Analytics::CommonEvent, std::string("PerfectAngle"));
  // This calls the utility class directly instead of sending a bridge message, so it appears in
  // host.jsonl but not in analytics.jsonl.
  TaziUtil::Vibrator(100);
  const auto analytics = Lines("analytics.jsonl");
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_EQ(analytics[0]["name"], "Analytics.LevelStart");
  EXPECT_EQ(analytics[0]["payload"], "3");
  EXPECT_EQ(analytics[1]["payload"], "PerfectAngle");
  EXPECT_TRUE(analytics[1].contains("time"));
  const auto calls = Lines("host.jsonl");
  // The log begins with Ads.InitRAD because Start has already initialised the ads.
  EXPECT_EQ(Names(calls),
            (std::vector<std::string>{"Ads.InitRAD", "Analytics.LevelStart", "Analytics.CommonEvent", "vibrator"}));
  EXPECT_EQ(calls[3]["args"], nlohmann::json::array({100})) << "the host method takes an int";
  EXPECT_TRUE(AnyContains(Logged(engine::log::Level::Info), "vibrate 100 ms"));
}

TEST_F(DesktopHostTest, ATextThatIsNotValidUtf8StillGetsItsLine) {
  Start();
  // The bytes ff and fe never occur in UTF-8, and the JSON library by default throws when it
  // writes such text. Only the readable start is compared, so it does not matter whether the bad
  // bytes are replaced or dropped.
  HostMessageManager::SendMsg("Analytics.CommonEvent", "UnlockSkin_\xff\xfe");
  const auto analytics = Lines("analytics.jsonl");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_TRUE(analytics[0]["payload"].get<std::string>().starts_with("UnlockSkin_"));
}

TEST_F(DesktopHostTest, RemoteSettingsAreSentWhenTheGameIsSetUp) {
  Write("remote.json", R"({"EasyController": "FALSE"})");
  Start();
  HostMessageManager::SendMsg("Game.Setup", "");
  // The answer to Game.Setup is only queued here, so the default of true still holds until the
  // next frame.
  EXPECT_TRUE(GameRemoteConfig::Instance().EasyController);
  Frame(0.1);
  EXPECT_FALSE(GameRemoteConfig::Instance().EasyController);
  // The flag reads "FALSE" as false, while the stored preference keeps the text exactly as it was
  // sent.
  EXPECT_EQ(engine::PlayerPrefs::GetString("RCFG-EasyController"), "FALSE");
  EXPECT_EQ(HeartBeatStatus::Instance().AppStoreURL, "market://details?id=" + engine::Application::Identifier());
}

TEST_F(DesktopHostTest, GarbledRemoteSettingsAreNamedAndNothingIsPushed) {
  Write("remote.json", R"({"EasyController": fal)");
  Start();
  HostMessageManager::SendMsg("Game.Setup", "");
  Frame(0.1);
  EXPECT_TRUE(GameRemoteConfig::Instance().EasyController);
  // No message was pushed, so nothing was stored that a later start could take for a remote
  // setting.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("RCFG-EasyController"));
  EXPECT_TRUE(AnyContains(Errors(), "remote.json: not a JSON object"));
}

TEST_F(DesktopHostTest, CallsTheHostDoesNotKnowAreLoggedAndKept) {
  Start();
  // Three kinds of unknown call: a class the host does not have, a known method with the wrong
  // kind of argument, and a known bridge with an unknown message name.
  host->CallStatic("com.example.Nothing", "onEvent", {"Game.Setup", ""});
  host->CallStatic("com.tazi.util.Util", "vibrator", {"lots"});  // text, where the host takes an int
  HostMessageManager::SendMsg("Game.Nonsense", "x");
  const auto errors = Errors();
  EXPECT_TRUE(AnyContains(errors, "no com.example.Nothing.onEvent"));
  EXPECT_TRUE(AnyContains(errors, "vibrator(\"lots\")"));
  EXPECT_TRUE(AnyContains(errors, "unknown message \"Game.Nonsense\""));
  // Ads.InitRAD from Start plus the three refused calls: being refused does not keep a call out of
  // the log.
  EXPECT_EQ(Lines("host.jsonl").size(), 4u);
}

// The text of a settings file and what should come of it; scripted counts the video outcomes that
// were accepted.
struct OptionsCase {
  const char* name;
  const char* json;
  double loadSeconds;
  double videoSeconds;
  std::size_t scripted;
  bool complains;
};

class DesktopHostOptionsTest : public PlatformTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(DesktopHostOptionsTest, BadSettingsAreNamedAndKeepTheirDefaults) {
  const OptionsCase& c = GetParam();
  const DesktopHostOptions options = DesktopHostOptions::FromJson(c.json, "desktop-host.json");
  EXPECT_DOUBLE_EQ(options.AdLoadSeconds, c.loadSeconds);
  EXPECT_DOUBLE_EQ(options.VideoSeconds, c.videoSeconds);
  EXPECT_EQ(options.ScriptedVideos.size(), c.scripted);
  const auto errors = Errors();
  EXPECT_EQ(!errors.empty(), c.complains);
  if (c.complains) {
    EXPECT_TRUE(AnyContains(errors, "desktop-host.json"));
  }
}

// The defaults are 1 second to load and 2 to watch. Zero is a valid time, a negative one is not.
// Bad list entries are dropped one by one: of "cancel", "skip", 3 and "finish" two remain. An
// unknown key such as "video" is reported, not ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, DesktopHostOptionsTest,
    ::testing::Values(OptionsCase{"Given", R"({"adLoadSeconds":0,"videoSeconds":5,"videos":["finish","cancel"]})", 0, 5,
                                  2, false},
                      OptionsCase{"Garbled", "{adLoad", 1, 2, 0, true},
                      OptionsCase{"NegativeTime", R"({"videoSeconds":-1})", 1, 2, 0, true},
                      OptionsCase{"TextForTime", R"({"adLoadSeconds":"soon"})", 1, 2, 0, true},
                      OptionsCase{"UnknownOutcome", R"({"videos":["cancel","skip",3,"finish"]})", 1, 2, 2, true},
                      OptionsCase{"VideosNotAList", R"({"videos":"cancel"})", 1, 2, 0, true},
                      OptionsCase{"UnknownKey", R"({"video":["cancel"]})", 1, 2, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

struct RemoteCase {
  const char* name;
  const char* json;
  std::vector<std::string> messages;
  bool complains;
};

class RemoteSettingsFileTest : public PlatformTest, public ::testing::WithParamInterface<RemoteCase> {};

// A setting X with value v becomes "RemoteConfig.UpdateXCfg,v". Text goes in unchanged, while
// booleans and numbers are written out, so 1 becomes "1".
TEST_P(RemoteSettingsFileTest, EachSettingBecomesItsUpdateMessage) {
  const RemoteCase& c = GetParam();
  EXPECT_EQ(RemoteSettingsFile::MessagesFromJson(c.json, "remote.json"), c.messages);
  EXPECT_EQ(!Errors().empty(), c.complains);
}

// In Several the messages come in the order of the names, not of the file, because the JSON
// library keeps an object's keys sorted. A name with a comma is refused, as the receiver would end
// the message name at that comma.
INSTANTIATE_TEST_SUITE_P(
    Files, RemoteSettingsFileTest,
    ::testing::Values(
        RemoteCase{"Bool", R"({"EasyController": false})", {"RemoteConfig.UpdateEasyControllerCfg,false"}, false},
        RemoteCase{
            "TextUnchanged", R"({"EasyController": "FALSE"})", {"RemoteConfig.UpdateEasyControllerCfg,FALSE"}, false},
        RemoteCase{"Several",
                   R"({"NoFailPanel": 1, "EasyController": "abc"})",
                   {"RemoteConfig.UpdateEasyControllerCfg,abc", "RemoteConfig.UpdateNoFailPanelCfg,1"},
                   false},
        RemoteCase{"WrongKindSkipped",
                   R"({"A": null, "EasyController": true, "B": [1]})",
                   {"RemoteConfig.UpdateEasyControllerCfg,true"},
                   true},
        RemoteCase{"BadName", R"({"Easy,Controller": true, "": true})", {}, true},
        RemoteCase{"Garbled", R"({"EasyController": tr)", {}, true},
        RemoteCase{"NotAnObject", R"(["EasyController"])", {}, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
