// The walk after a won level-mode level, played by the real game through scripted clicks:
// chest (key levels) -> win panel and its reward coins -> prize wheel -> continue -> new-skin
// dialog -> the next level or the start scene. Every level is a "launch pad": its first hook
// swings the ball into a booster orb without a tap and the ball flies up to the destination,
// so the win comes at the same frame every run (the key level's pad has keys, and two coins,
// on the way up). The boss and key levels are ones without a tutorial of their own, and the
// key level comes before the props dialog (level 7), which holds the level until play and
// lets no key count meanwhile. The strip of levels and the count-up are checked in-process
// (tests/scenes/game/WinPanelTest.cpp); here the saved data and the trace tell the story.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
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
using nlohmann::json;

constexpr const char* kNextLevel = "GameDataManager.NextLevel";
constexpr const char* kCoins = "GameDataManager.Coins";
constexpr const char* kChestCount = "GameDataManager.OpenChestCount";
constexpr const char* kRedPoint = "GameDataManager.ShowSkinStoreRedPoint";
constexpr const char* kCurrentSkin = "GameDataManager.CurrentBallSkin";
constexpr const char* kUnlock = "GameDataManager.UnlockBallSkin-";

constexpr const char* kClaim = "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn";
constexpr const char* kClaimWithVideo = "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsWithAdsBtn";
constexpr const char* kEasyClaim = "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/EasyClaimRewardCoinsBtn";
constexpr const char* kWheelContinue = "Canvas/WinPanelForLevelsMode/GameTurntableContainer/ContinueInInWinPanel";
constexpr const char* kTryFree = "Canvas/NewSkinDialog/TryNewSkinFreeBtnInNewSkinDialog";
constexpr const char* kChestOpen = "Canvas/GameChest/OpenButton";
constexpr const char* kChest = "Canvas/GameChest/Chest";
constexpr const char* kChestContinue = "Canvas/GameChest/ContinueText";

// Frames after "Game.Win": the title has sprung in; the claim's count-up is over; the wheel's
// continue shows at once for a free spin.
constexpr int kClaimAt = 70;
constexpr int kContinueAt = 130;

// `count` pad levels; `kinds` gives a level its kind (boss "2", key "3" with one key).
std::string InstallPadLevels(const ScenarioRunner& runner, int count, const std::map<int, std::string>& kinds) {
  runner.Resource("MapParts/901.json", TiledPart(10, LaunchPadObjects(10)));
  // The key level's banner holds the level for over two seconds, and keys count only in play:
  // the key pad is taller, with a row of keys near its top, which the ball meets after that.
  json keyPad = LaunchPadObjects(13);
  keyPad.push_back(TiledPoint(4, "Coin", 0, 6.0, 13));
  keyPad.push_back(TiledPoint(5, "Coin", 0, 7.0, 13));
  for (int k = 0; k < 9; ++k) keyPad.push_back(TiledPoint(10 + k, "Key", -2.0 + 0.5 * k, 12.0, 13));
  runner.Resource("MapParts/903.json", TiledPart(13, keyPad));
  std::string levels = "level_index,level_mode,level_extra_data,mapparts_config\r\n";
  for (int i = 1; i <= count; ++i) {
    const auto kind = kinds.find(i);
    const bool key = kind != kinds.end() && kind->second == "3";
    levels +=
        std::to_string(i) + "," + (kind != kinds.end() ? kind->second : "0") + "," + (key ? "1,903" : ",901") + "\r\n";
  }
  return runner.Resource("Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv", levels);
}

int StoredInt(const json& store, const std::string& key, int fallback) {
  if (!store.is_object() || !store.contains(key)) return fallback;
  return store[key].is_number_integer() ? store[key].get<int>() : -9999;
}

std::string StoredText(const json& store, const std::string& key) {
  if (!store.is_object() || !store.contains(key)) return "<none>";
  return store[key].is_string() ? store[key].get<std::string>() : store[key].dump();
}

std::vector<std::string> AnalyticsEvents(const ScenarioResult& run) {
  std::vector<std::string> names;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == "Analytics.CommonEvent" && line["payload"].is_string()) {
      const std::string name = line["payload"];
      // The panel's own events, not the level's, the ads' or the props dialog's.
      const bool other =
          name.rfind("Game_", 0) == 0 || name.rfind("Ads_Finish", 0) == 0 || name.rfind("UI_Show_", 0) == 0;
      if (!other) names.push_back(name);
    }
  }
  return names;
}

std::vector<std::string> LevelStarts(const ScenarioResult& run) {
  std::vector<std::string> levels;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == "Analytics.LevelStart") levels.push_back(line["payload"].dump());
  }
  return levels;
}

std::string After(const char* event, int frames, const std::string& command) {
  return std::string("@") + event + " +" + std::to_string(frames) + " " + command;
}

// Script lines run one after another; the ball reports its place every frame, so this runs
// `frames` frames after the line before it.
std::string Later(int frames, const std::string& command) { return After("Ball.UpdatePosition", frames, command); }

class WinWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  // Level `level` won, with the clicks of `script`; the run ends when the next level starts
  // (or after `frames`).
  ScenarioResult Win(int level, const std::vector<std::string>& script, int frames = 1200, int count = 40,
                     const std::map<int, std::string>& kinds = {}) const {
    EXPECT_TRUE(runner->Set(kNextLevel, std::to_string(level)));
    const std::string resources = InstallPadLevels(*runner, count, kinds);
    return runner->Play("--level " + std::to_string(level) + resources + " --seed 1 --frames " + std::to_string(frames),
                        script);
  }
  std::unique_ptr<ScenarioRunner> runner;
};

// ---- common and boss levels ---------------------------------------------------------------------

struct WalkCase {
  const char* name;
  int level;
  const char* claim;
  int coins;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class LevelWalk : public WinWalk, public ::testing::WithParamInterface<WalkCase> {};

// Level 5 offers its 25 coins with the plain button only; from level 6 on the plain amount
// comes through the smaller button beside the video offer; a boss level pays 200 plainly.
TEST_P(LevelWalk, ClaimsTheOfferThenGoesOnFromTheWheelToTheNextLevel) {
  const WalkCase& c = GetParam();
  const ScenarioResult run =
      Win(c.level,
          {After("Game.Win", kClaimAt, std::string("click ") + c.claim),
           Later(kContinueAt - kClaimAt, std::string("click ") + kWheelContinue), "@Analytics.LevelStart +5 quit"},
          1200, 40, {{21, "2"}});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1) << "the pad did not carry the ball to the destination";
  EXPECT_EQ(run.output.find("nothing clickable"), std::string::npos) << run.output;
  EXPECT_EQ(LevelStarts(run), (std::vector<std::string>{"\"" + std::to_string(c.level) + "\"",
                                                        "\"" + std::to_string(c.level + 1) + "\""}));
  EXPECT_GT(run.FirstFrame("Sound.OnMoneyReceive"), run.FirstFrame("Game.Win"));
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kCoins, 0), c.coins) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), c.level + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelWalk,
                         ::testing::Values(WalkCase{"CommonLevel3", 3, kClaim, 25}, WalkCase{"Level5", 5, kClaim, 25},
                                           WalkCase{"Level6", 6, kEasyClaim, 25},
                                           WalkCase{"BossLevel21", 21, kClaim, 200}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WinWalk, LevelFiveHasNoVideoOfferAndLevelSixPaysTwoHundredForAVideo) {
  const ScenarioResult five =
      Win(5, {After("Game.Win", kClaimAt, std::string("click ") + kClaimWithVideo), Later(10, "quit")});
  ASSERT_EQ(five.code, 0) << five.output;
  ASSERT_EQ(five.Count("Game.Win"), 1);
  EXPECT_NE(five.output.find("nothing clickable"), std::string::npos) << "level 5 shows no video offer";
  EXPECT_EQ(five.Count("Ads.PlayRewardVideo"), 0);

  // The desktop host's stand-in video is watched to its end two seconds later.
  const ScenarioResult six =
      Win(6, {After("Game.Win", kClaimAt, std::string("click ") + kClaimWithVideo), Later(200, "quit")});
  ASSERT_EQ(six.code, 0) << six.output;
  EXPECT_EQ(six.Count("Ads.PlayRewardVideo"), 1);
  EXPECT_EQ(AnalyticsEvents(six), (std::vector<std::string>{"ClaimRewardCoinsWithAds"}));
  EXPECT_EQ(StoredInt(runner->Store(), kCoins, 0), 200);
}

// A balance and start counts at the top of the int range: the win's reward and the level's
// starts stop there; they used to wrap round to a large negative balance.
TEST_F(WinWalk, ABalanceAtTheTopOfTheRangeStaysThereAfterAWin) {
  ASSERT_TRUE(runner->Set(kCoins, "2147483640"));
  ASSERT_TRUE(runner->Set("GameDataManager.LevelStartCount", "2147483647"));
  ASSERT_TRUE(runner->Set("GameDataManager.CurrentLevelStartCount", "2147483647"));
  const ScenarioResult run =
      Win(6, {After("Game.Win", kClaimAt, std::string("click ") + kEasyClaim), Later(10, "quit")});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1);
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kCoins, 0), 2147483647) << store.dump(1);
  EXPECT_EQ(StoredInt(store, "GameDataManager.LevelStartCount", 0), 2147483647);
  EXPECT_EQ(StoredInt(store, "GameDataManager.CurrentLevelStartCount", -1), 0);
  const int adjusted = StoredInt(store, "GameDataManager.CurrentAdjustedValue", -1);
  EXPECT_TRUE(adjusted >= 0 && adjusted <= 100) << adjusted;
}

// Values the game never writes, set from outside: repaired at the boot with one warning each,
// and sound from then on.
TEST_F(WinWalk, StoredValuesTheGameNeverWritesAreRepairedAtTheBoot) {
  ASSERT_TRUE(runner->Set(kCoins, "-40"));
  ASSERT_TRUE(runner->Set(kNextLevel, "0"));
  ASSERT_TRUE(runner->Set("GameDataManager.SpinTimes", "3000000000"));
  ASSERT_TRUE(runner->Set("GameDataManager.CurrentLevelFailCount", "many"));
  const ScenarioResult first = runner->Play("--frames 30");
  ASSERT_EQ(first.code, 0) << first.output;
  for (const char* warning :
       {"\"GameDataManager.Coins\" held -40, which the game never writes; repaired to 0",
        "\"GameDataManager.NextLevel\" held 0, which the game never writes; repaired to 1",
        "\"GameDataManager.SpinTimes\" held \"3000000000\", which the game never writes; repaired to 2147483647",
        "\"GameDataManager.CurrentLevelFailCount\" held \"many\", which the game never writes; repaired to 0"}) {
    EXPECT_NE(first.output.find(warning), std::string::npos) << warning << "\n" << first.output;
  }
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kCoins, -1), 0) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kNextLevel, -1), 1);
  EXPECT_EQ(StoredInt(store, "GameDataManager.SpinTimes", -1), 2147483647);
  EXPECT_EQ(StoredInt(store, "GameDataManager.CurrentLevelFailCount", -1), 0);
  const ScenarioResult second = runner->Play("--frames 30");
  EXPECT_EQ(second.output.find("never writes"), std::string::npos) << second.output;
}

// ---- the reward skin and the last level -------------------------------------------------------------

// Level 2 offers skin "1", which is free: it is the player's as soon as the dialog opens, even
// if the player leaves without trying it; trying it puts it on.
TEST_F(WinWalk, AFreeRewardSkinIsUnlockedWhenItsDialogOpensEvenIfRefused) {
  const ScenarioResult left =
      Win(2, {After("Game.Win", kClaimAt, std::string("click ") + kClaim),
              Later(kContinueAt - kClaimAt, std::string("click ") + kWheelContinue), Later(30, "quit")});
  ASSERT_EQ(left.code, 0) << left.output;
  EXPECT_EQ(left.output.find("nothing clickable"), std::string::npos) << left.output;
  json store = runner->Store();
  EXPECT_EQ(StoredInt(store, std::string(kUnlock) + "1", 0), 1) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kRedPoint, 0), 1);
  EXPECT_EQ(StoredText(store, kCurrentSkin), "<none>") << "not put on without trying";
  EXPECT_EQ(LevelStarts(left).size(), 1u) << "the dialog waits for the player";
}

TEST_F(WinWalk, TryingTheFreeRewardSkinPutsItOnAndGoesOn) {
  const ScenarioResult tried = Win(2, {After("Game.Win", kClaimAt, std::string("click ") + kClaim),
                                       Later(kContinueAt - kClaimAt, std::string("click ") + kWheelContinue),
                                       Later(30, std::string("click ") + kTryFree), "@Analytics.LevelStart +5 quit"});
  ASSERT_EQ(tried.code, 0) << tried.output;
  EXPECT_EQ(tried.output.find("nothing clickable"), std::string::npos) << tried.output;
  const json store = runner->Store();
  EXPECT_EQ(StoredText(store, kCurrentSkin), "1") << store.dump(1);
  EXPECT_EQ(StoredInt(store, kRedPoint, 1), 0);
  EXPECT_EQ(LevelStarts(tried), (std::vector<std::string>{"\"2\"", "\"3\""}));
}

TEST_F(WinWalk, TheLastLevelLeadsToTheStartScene) {
  const ScenarioResult run =
      Win(5,
          {After("Game.Win", kClaimAt, std::string("click ") + kClaim),
           Later(kContinueAt - kClaimAt, std::string("click ") + kWheelContinue), Later(30, "quit")},
          1200, 5);
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(run.output.find("nothing clickable"), std::string::npos) << run.output;
  EXPECT_EQ(LevelStarts(run).size(), 1u) << "no further level after the last one";
  EXPECT_EQ(run.Count("Map.InitLevelModeMap"), 1) << "the game scene was not loaded again";
  EXPECT_EQ(StoredInt(runner->Store(), kNextLevel, 1), 6);
}

// ---- the chest of a key level -----------------------------------------------------------------------

struct ChestCase {
  const char* name;
  bool ownsEverySkin;
  int openedBefore;
  int coinsAfter;     // the two coins picked up, the chest's 300 if it holds coins, the claim's 25
  bool skinOneAfter;  // the first skin of the table is the chest's
};

void PrintTo(const ChestCase& c, std::ostream* os) { *os << c.name; }

class ChestWalk : public WinWalk, public ::testing::WithParamInterface<ChestCase> {};

// The chest opens for the video (2 s), plays its opening, shows its content, and a tap on it
// goes on to the win panel.
TEST_P(ChestWalk, TheChestComesFirstAndOpensForAVideo) {
  const ChestCase& c = GetParam();
  if (c.ownsEverySkin) {
    for (int id = 1; id <= 16; ++id) ASSERT_TRUE(runner->Set(std::string(kUnlock) + std::to_string(id), "1"));
  }
  ASSERT_TRUE(runner->Set(kChestCount, std::to_string(c.openedBefore)));
  const ScenarioResult run =
      Win(3,
          {After("Game.Win", 30, std::string("click ") + kChestOpen), Later(300, std::string("click ") + kChest),
           Later(kClaimAt, std::string("click ") + kClaim),
           Later(kContinueAt - kClaimAt, std::string("click ") + kWheelContinue), "@Analytics.LevelStart +5 quit"},
          1500, 40, {{3, "3"}});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1) << "the key pad did not win";
  EXPECT_EQ(run.output.find("nothing clickable"), std::string::npos) << run.output;
  EXPECT_EQ(AnalyticsEvents(run), (std::vector<std::string>{"OpenChest"}));
  EXPECT_EQ(LevelStarts(run), (std::vector<std::string>{"\"3\"", "\"4\""}));
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kChestCount, 0), c.openedBefore + 1) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kCoins, 0), c.coinsAfter) << store.dump(1);
  EXPECT_EQ(StoredInt(store, std::string(kUnlock) + "1", 0), c.skinOneAfter || c.ownsEverySkin ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Players, ChestWalk,
                         ::testing::Values(ChestCase{"NewPlayer", false, 0, 27, true},
                                           ChestCase{"OwnsEverySkin", true, 0, 327, false},
                                           ChestCase{"SecondChest", false, 1, 327, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WinWalk, GoingOnWithoutOpeningTheChestPaysNothing) {
  const ScenarioResult run =
      Win(3,
          {After("Game.Win", 120, std::string("click ") + kChestContinue),
           Later(80, std::string("click ") + kChestContinue), Later(kClaimAt, std::string("click ") + kClaim),
           Later(kContinueAt - kClaimAt, std::string("click ") + kWheelContinue), "@Analytics.LevelStart +5 quit"},
          1500, 40, {{3, "3"}});
  ASSERT_EQ(run.code, 0) << run.output;
  // Two seconds in, the continue control is not there yet; after three it is.
  EXPECT_NE(run.output.find("nothing clickable at '" + std::string(kChestContinue) + "'"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.Count("Ads.PlayRewardVideo"), 0);
  EXPECT_EQ(LevelStarts(run), (std::vector<std::string>{"\"3\"", "\"4\""}));
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kChestCount, 0), 0) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kCoins, 0), 27) << "the two coins picked up and the claim";
  EXPECT_EQ(StoredInt(store, std::string(kUnlock) + "1", 0), 0);
}

}  // namespace
