// The host misbehaving while a level plays: answers nobody asked for, answers twice, a cancel
// after a finish, messages out of order, garbled texts. The game hears every well-formed
// answer (each still goes out as its analytics event), grants nothing for any of them, keeps
// playing exactly as it would have without them, and never crashes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"
#include "tests/app/scenarios/TiledPart.h"

namespace {

using hookline::scenarios::LaunchPadObjects;
using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;
using hookline::scenarios::TiledPart;
using hookline::scenarios::TiledPoint;

constexpr const char* kPlay = "--challenge 1 --seed 1 --frames 240";
// A challenge: no tutorial or dialog takes the taps. The ball hooks its first node by itself;
// the player lets go at 90 and throws again at 150,
// after every host message has arrived.
const std::vector<std::string> kTaps{"90 tap", "150 tap"};

struct Misbehaviour {
  const char* name;
  std::vector<std::string> texts;  // from the host, one a frame from frame 20 on
  int finishes;                    // well-formed finish answers among them
  int cancels;
};

void PrintTo(const Misbehaviour& m, std::ostream* out) { *out << m.name; }

std::vector<std::string> Script(const Misbehaviour& m) {
  std::vector<std::string> lines = kTaps;
  for (std::size_t i = 0; i < m.texts.size(); ++i) lines.push_back(std::to_string(20 + i) + " host " + m.texts[i]);
  return lines;
}

int CountAnalytics(const ScenarioResult& run, const std::string& name) {
  int count = 0;
  for (const auto& line : run.trace) {
    count += line.is_object() && line["event"] == "Analytics.CommonEvent" && line["payload"] == name ? 1 : 0;
  }
  return count;
}

// The game's own events: the analytics the host's answers cause are left out.
std::vector<nlohmann::json> GameEvents(const ScenarioResult& run) {
  std::vector<nlohmann::json> events;
  for (const auto& line : run.trace) {
    if (!line.is_object()) {
      events.push_back(line);  // a broken trace line shows up as a difference
      continue;
    }
    const bool hostAnswer = line["event"] == "Analytics.CommonEvent" &&
                            (line["payload"] == "Ads_Finish_RAD" || line["payload"] == "Ads_Cancel_RAD");
    if (!hostAnswer) events.push_back(line);
  }
  return events;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class HostMisbehaviour : public ::testing::TestWithParam<Misbehaviour> {
 protected:
  // The same level, seed and taps with a host that behaves: what every case must match.
  static void SetUpTestSuite() {
    ScenarioRunner runner("HostMisbehaviour-baseline");
    baseline = std::make_unique<ScenarioResult>(runner.Play(kPlay, kTaps));
    baselineStore = std::make_unique<nlohmann::json>(runner.Store());
  }
  static void TearDownTestSuite() {
    baseline.reset();
    baselineStore.reset();
  }
  static std::unique_ptr<ScenarioResult> baseline;
  static std::unique_ptr<nlohmann::json> baselineStore;
};

std::unique_ptr<ScenarioResult> HostMisbehaviour::baseline;
std::unique_ptr<nlohmann::json> HostMisbehaviour::baselineStore;

TEST_P(HostMisbehaviour, GrantsNothingChangesNothingAndNeverCrashes) {
  ASSERT_EQ(baseline->code, 0) << baseline->output;
  ASSERT_GE(baseline->Count("Ball.OnReleaseConnectedTarget"), 1) << "the baseline run never let go";
  const Misbehaviour& m = GetParam();
  ScenarioRunner runner(std::string("HostMisbehaviour-") + m.name);

  const ScenarioResult run = runner.Play(kPlay, Script(m));
  ASSERT_EQ(run.code, 0) << run.output;
  // Every well-formed answer was heard, and each was refused: no request was waiting.
  EXPECT_EQ(CountAnalytics(run, "Ads_Finish_RAD"), m.finishes);
  EXPECT_EQ(CountAnalytics(run, "Ads_Cancel_RAD"), m.cancels);
  EXPECT_EQ(Occurrences(run.output, "Ads.OnRewardVideoFinish: no request is waiting for an outcome; no reward granted"),
            m.finishes)
      << run.output;
  EXPECT_EQ(Occurrences(run.output, "Ads.OnRewardVideoCancel: no request is waiting for an outcome"), m.cancels)
      << run.output;

  // The level went on frame for frame as with a quiet host: same events, same saved data.
  const std::vector<nlohmann::json> played = GameEvents(run);
  const std::vector<nlohmann::json> expected = GameEvents(*baseline);
  ASSERT_EQ(played.size(), expected.size()) << "the host's messages changed the game's events";
  for (std::size_t i = 0; i < played.size(); ++i) {
    ASSERT_EQ(played[i], expected[i]) << "first difference at event " << i;
  }
  nlohmann::json store = runner.Store();
  ASSERT_TRUE(store.is_object());
  store.erase("RCFG-EasyController");  // the one value the host may set
  EXPECT_EQ(store, *baselineStore) << store.dump(1);
}

const std::string kFinish = "Ads.OnRewardVideoFinish,";
const std::string kCancel = "Ads.OnRewardVideoCancel,";

INSTANTIATE_TEST_SUITE_P(
    Host, HostMisbehaviour,
    ::testing::Values(Misbehaviour{"AFinishNobodyAskedFor", {kFinish}, 1, 0},
                      Misbehaviour{"TheSameFinishThreeTimes", {kFinish, kFinish, kFinish}, 3, 0},
                      Misbehaviour{"ACancelAfterAFinish", {kFinish, kCancel}, 1, 1},
                      Misbehaviour{"OutOfOrder",
                                   {kCancel, "HeartBeat.AdsStatus,0,0,0,1", kFinish + "late",
                                    "HeartBeat.AdsStatus,0,0,0,0", kCancel, "Ads.InitRAD,", "Game.Setup,"},
                                   1,
                                   2},
                      Misbehaviour{"Garbled",
                                   {"Ads.OnRewardVideoFinish", ",", ",,,", "ads.onrewardvideofinish,",
                                    "Ads.OnRewardVideoFinish ,", "HeartBeat.AdsStatus,1", "HeartBeat.AdsStatus,,,,,,,,",
                                    "HeartBeat.AdsStatus", "RemoteConfig.UpdateEasyControllerCfg,abc",
                                    "RemoteConfig.UpdateNoFailPanelCfg,{]", "\xff\xfe\x01,\x80",
                                    std::string(3000, 'x') + "," + std::string(3000, ',')},
                                   0,
                                   0}),
    [](const auto& param) { return std::string(param.param.name); });

// A remote setting among the noise still applies, and a garbled one after it changes nothing.
TEST(HostMisbehaviourRemoteSetting, AGoodValueSticksAndAGarbledOneAfterItIsIgnored) {
  ScenarioRunner runner("HostMisbehaviour-remote");
  const ScenarioResult run = runner.Play(
      kPlay, {"20 host RemoteConfig.UpdateEasyControllerCfg,FALSE", "21 host RemoteConfig.UpdateEasyControllerCfg,abc",
              "22 host RemoteConfig.UpdateEasyControllerCfg", "23 host RemoteConfig.UpdateEasyControllerCfg,"});
  ASSERT_EQ(run.code, 0) << run.output;
  const nlohmann::json store = runner.Store();
  ASSERT_TRUE(store.is_object());
  EXPECT_EQ(store.value("RCFG-EasyController", std::string("(missing)")), "FALSE") << store.dump(1);
}

// ---- a real request: the continue of a lost challenge ------------------------------------

// Challenge 1 is a launch pad (a node between two accelerating orbs) under a tall part with
// one node out of reach: the ball is flung up, falls from high up and loses the challenge.
std::string InstallFallingChallenge(const ScenarioRunner& runner) {
  runner.Resource("MapParts/901.json", TiledPart(10, LaunchPadObjects(10)));
  runner.Resource("MapParts/902.json", TiledPart(12, nlohmann::json::array({TiledPoint(1, "Node", 2.2, 11.0, 12)})));
  return runner.Resource("Data/CSV/BrivolCSV - ChallengeModeLevelsConfig.csv",
                         "level_index,mapparts_config\r\n1,901|902\r\n");
}

// The player buys the continue with a video. The host answers at once, then sends the same
// finish again, a cancel after it, and at last the simulation's own finish of that video:
// one continue, and only one.
TEST(HostMisbehaviourWithARequest, AContinueBoughtWithAVideoIsGrantedOnceWhateverTheHostRepeats) {
  ScenarioRunner runner("HostMisbehaviour-request");
  const std::string resources = InstallFallingChallenge(runner);
  const ScenarioResult run = runner.Play(
      "--challenge 1 --seed 1 --frames 2400" + resources,
      {"@Game.Fail +70 click Canvas/FailPanelForLevelsMode/ContinueButtonWithAdsInLevelsModeFailPanel",
       "@Ads.PlayRewardVideo +5 host Ads.OnRewardVideoFinish,", "@Game.Continue +1 host Ads.OnRewardVideoFinish,",
       "@Ball.UpdatePosition +1 host Ads.OnRewardVideoCancel,",
       "@Ball.UpdatePosition +1 host Ads.OnRewardVideoFinish,"});
  ASSERT_EQ(run.code, 0) << run.output;
  // Continued, the ball may well fall again; nobody buys a second continue.
  ASSERT_GE(run.Count("Game.Fail"), 1) << "the ball did not fall from high up";
  ASSERT_EQ(run.Count("Ads.PlayRewardVideo"), 1) << "the continue for a video was not offered or not pressed\n"
                                                 << run.output;
  EXPECT_EQ(CountAnalytics(run, "ContinueGameAfterAds-ChallengeMode"), 1);
  EXPECT_EQ(run.Count("Game.Continue"), 1);
  EXPECT_GT(run.FirstFrame("Game.Continue"), run.FirstFrame("Ads.PlayRewardVideo"));
  // Our three finishes and one cancel were heard, and the simulation's own finish came too.
  EXPECT_EQ(CountAnalytics(run, "Ads_Finish_RAD"), 4) << run.output;
  EXPECT_EQ(CountAnalytics(run, "Ads_Cancel_RAD"), 1);
  EXPECT_EQ(Occurrences(run.output, "no request is waiting for an outcome"), 4) << run.output;
}

}  // namespace
