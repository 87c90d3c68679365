// The win panel, the new-skin dialog, the chest and the challenge win panel as the game scene
// builds them, driven by "Game.Win" and by clicks on their object paths: the strip of five
// levels, the offers by level kind and number, the claims and their count-up, the reward skin
// (free, priced, refused, not affordable, already owned), the way on to the next level or the
// start scene, and the chest's content, payment and opening.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/BallSkinConfig.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSkinManager.h"
#include "data/LanguageConfig.h"
#include "data/StartSceneConfig.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/HeartBeatStatus.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/PanelFixture.h"
#include "scenes/support/AnimatorTriggerCheck.h"
#include "ui/game/GameChest.h"
#include "ui/game/GameUIController.h"
#include "ui/game/ProgressItem.h"

namespace assemblytest {
namespace {

using engine::GameObject;
namespace eui = engine::ui;

constexpr const char* kPanel = "Canvas/WinPanelForLevelsMode";
// A plain claim has two buttons: this one stands alone, while EasyClaim appears beside the video
// claim. A test must click the one that its level offers.
constexpr const char* kClaim = "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsBtn";
constexpr const char* kClaimWithVideo = "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/ClaimRewardCoinsWithAdsBtn";
constexpr const char* kEasyClaim = "Canvas/WinPanelForLevelsMode/RewardCoinsContainer/EasyClaimRewardCoinsBtn";
// One of the two try buttons is shown, depending on whether the skin has a price.
constexpr const char* kTryFree = "Canvas/NewSkinDialog/TryNewSkinFreeBtnInNewSkinDialog";
constexpr const char* kTryByCoins = "Canvas/NewSkinDialog/TryNewSkinByCoinsBtnInNewSkinDialog";
constexpr const char* kRefuse = "Canvas/NewSkinDialog/NoTryNewSkinBtnInNewSkinDialog";
constexpr const char* kChestOpen = "Canvas/GameChest/OpenButton";
// The chest itself takes taps, but they lead on only once it has fully opened.
constexpr const char* kChest = "Canvas/GameChest/Chest";
constexpr const char* kChestContinue = "Canvas/GameChest/ContinueText";

// WinLevel loads a level and sends the win event without playing it; the tests then click or call
// the controller and compare stored data, labels and published events. Many run several cases in
// one scene run after another, so each case writes the data it depends on again.
class WinPanel : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    UseLevels(60);
    GameSkinManager::Instance().BallSkins = BallSkinConfig(BallSkinConfig::ResourcePath, 1);
    // Called once the skin table is in place. The tests below count on level 2 offering skin "1"
    // for nothing and level 24 offering skin "2" for 300 coins.
    GameSkinManager::InitLevelRewardSkinData();
    // The real texts are needed where a test fills a "{0}" or compares a label with Lang.
    GameLanguagesManager::Instance().LanguageConfigs = LanguageConfig(LanguageConfig::ResourcePath, 1).LanguageConfigs;
    HeartBeatStatus::Instance().IsRADValid = true;
    // Lowered here, so that the test of the last level sees the flag being raised and not one left
    // over.
    StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel = false;
  }
  void TearDown() override {
    // Held by a singleton, so it must not stay up for other tests.
    HeartBeatStatus::Instance().IsRADValid = false;
    GameSceneTest::TearDown();
  }

  // Kinds by level: 3 and 30 are boss levels, 7 a reward level, 14 a key level needing one key.
  static void UseLevels(int count) { GameSceneTest::UseLevels(count, {{3, "2,"}, {7, "1,"}, {14, "3,1"}, {30, "2,"}}); }

  // Level `level` is played and won, as the level rules leave it: the next level stored.
  void WinLevel(int level) {
    ChooseLevel(level);
    LoadGameScene();
    // No rules run a played level here, so the next level is stored by hand. It must be there
    // before the win event, as the way on leads to this number.
    Data().SetIntValue(Key::NextLevel, level + 1);
    // Cleared after the load and before the win, so the lists of events in the tests start with
    // the win itself.
    published.clear();
    EventManager::instance().notify(MessageSystemEvents::Game::Win);
    loop->RunFrames(1);
  }
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    // The props dialog of levels from 7 on reports itself too; those are not the panel's.
    for (const Published& p : published) {
      // Other events carry other payloads, on which the cast below would throw.
      if (p.name != MessageSystemEvents::Analytics::CommonEvent.str()) continue;
      const auto name = std::any_cast<std::string>(p.payload);
      // rfind with position 0 matches only at the start, so this drops names with that prefix and
      // keeps the rest in the order sent. Tests compare the whole list, so an extra report fails
      // them.
      if (name.rfind("UI_Show_", 0) != 0) names.push_back(name);
    }
    return names;
  }
  static std::vector<ProgressItem*> Strip() {
    std::vector<ProgressItem*> items;
    engine::Transform& strip = Ui().ProgressItemsContainerInInWinPanel->transform();
    for (std::size_t i = 0; i < strip.childCount(); ++i) {
      GameObject& child = strip.GetChild(i).gameObject();
      // The strip can hold children that are destroyed or switched off; neither counts as a level
      // shown. What remains keeps the child order, which the tests read as ascending levels. The
      // pointers belong to the loaded scene and end with it.
      if (!child.isDestroyed() && child.activeSelf()) items.push_back(child.GetComponent<ProgressItem>());
    }
    return items;
  }
  // Expected texts go through the same table as the labels, so they do not depend on the wording.
  static const std::string& Lang(const char* id) { return GameLanguagesManager::Instance().GetTextByTextID(id); }
};

// ---- the strip ------------------------------------------------------------------------------

TEST_F(WinPanel, TheStripHoldsTheFiveLevelsOfTheCurrentOneCutAtTheTablesEnd) {
  struct Case {
    int tableSize;
    int level;
    // First and last level number shown, both included.
    int first;
    int last;
  };
  // The strip is a fixed group of five, not a window around the level. Level 12 gives (12 - 1) / 5
  // = 2 in whole numbers, so the group starts at 2 * 5 + 1 = 11. Level 15 is still in that group,
  // and level 58 falls into 56 to 60, which a table of 58 levels cuts to three items.
  for (const Case c :
       {Case{60, 12, 11, 15}, Case{60, 58, 56, 60}, Case{58, 58, 56, 58}, Case{60, 1, 1, 5}, Case{60, 15, 11, 15}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.tableSize));
    // Set before WinLevel, so that the scene loads with a table of this size.
    UseLevels(c.tableSize);
    WinLevel(c.level);
    const std::vector<ProgressItem*> items = Strip();
    ASSERT_EQ(static_cast<int>(items.size()), c.last - c.first + 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const int level = c.first + i;
      const ProgressItem& item = *items[static_cast<std::size_t>(i)];
      EXPECT_EQ(Text(item.LevelIndex), std::to_string(level));
      // Filled up to and including the level just won. The current one blinks, but one frame after
      // the win it is in its first filled phase.
      EXPECT_EQ(item.InnerCircle->activeSelf(), level <= c.level) << "level " << level;
      // The kinds come from the fixture's UseLevels: boss level 3 falls into the strip 1 to 5, and
      // key level 14 into 11 to 15.
      EXPECT_EQ(item.IconBoss->activeSelf(), level == 3 || level == 30);
      EXPECT_EQ(item.IconCoin->activeSelf(), level == 7);
      EXPECT_EQ(item.IconChest->activeSelf(), level == 14);
    }
  }
}

TEST_F(WinPanel, TheCurrentLevelBlinksTwiceAndStaysFilled) {
  WinLevel(12);
  // Level 12 is the second of 11 to 15, so index 1 is the current level and index 0 the passed
  // level 11.
  const ProgressItem& current = *Strip()[1];
  const ProgressItem& passed = *Strip()[0];
  // Half-second steps from the win; checked in the middle of each.
  const std::vector<bool> expected{true, false, true, false, true, true, true};
  // With the frame in WinLevel this is frame 15, a quarter of a second in and so the middle of the
  // first half-second. Steps of 30 frames then keep each check away from the moments of change.
  loop->RunFrames(14);
  for (std::size_t step = 0; step < expected.size(); ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(current.InnerCircle->activeSelf(), expected[step]);
    // Only the current level blinks; the passed one stays filled through every step.
    EXPECT_TRUE(passed.InnerCircle->activeSelf());
    loop->RunFrames(30);
  }
}

// ---- the offer and the claims ------------------------------------------------------------------

TEST_F(WinPanel, TheOfferDependsOnTheLevelsKindAndNumber) {
  struct Case {
    int level;
    int coins;
    // The button that stands alone.
    bool plainClaim;
    // The video claim, which brings the easy claim with it.
    bool videoClaim;
  };
  // Levels 5 and 6 are the two sides of the border from which the video is offered. Boss levels
  // pay 200 and get no video even at level 30, and reward level 7 pays the ordinary 25.
  for (const Case c : {Case{5, 25, true, false}, Case{6, 25, false, true}, Case{3, 200, true, false},
                       Case{30, 200, true, false}, Case{7, 25, false, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    WinLevel(c.level);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(Ui().LevelRewardCoinsCount, c.coins);
    EXPECT_EQ(Text(Ui().CoinTextInRewardCoinsPanel), std::to_string(c.coins));
    EXPECT_EQ(Shown(kClaim), c.plainClaim);
    EXPECT_EQ(Shown(kClaimWithVideo), c.videoClaim);
    // The easy claim comes and goes with the video claim, so the coins can be taken without a
    // video on each of these levels.
    EXPECT_EQ(Shown(kEasyClaim), c.videoClaim);
  }
}

TEST_F(WinPanel, ThePlainClaimStoresAtOnceAndCountsUpOneAFrame) {
  // Stored before the win, because the label starts from this amount: 40 + 25 gives the 65 below.
  Data().SetIntValue(Key::Coins, 40);
  // Level 6 has the video offer, so the plain claim is the easy one here.
  WinLevel(6);
  loop->RunFrames(30);  // the title's spring
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "40");
  // The HUD's pill under the panel's would show the new total through the counting one.
  EXPECT_FALSE(Shown("Canvas/HUD/CoinCounter"));
  // ClickAt is used directly so that the test runs the frames itself; the checks below depend on
  // the exact frame.
  ASSERT_TRUE(eui::EventSystem::ClickAt(kEasyClaim));
  loop->RunFrames(2);  // the press and the release: the claim comes with the release
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 65) << "stored before the count-up";
  EXPECT_FALSE(Shown("Canvas/WinPanelForLevelsMode/RewardCoinsContainer"));
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "40") << "the count-up waits a frame";
  loop->RunFrames(1);
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "41");
  // One coin a frame: 41 after the first frame, 51 after ten more. The 30 after that cover the
  // last 14 coins and the frame that ends the count.
  loop->RunFrames(10);
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "51");
  loop->RunFrames(30);
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "65");
  // The sound, then the refresh.
  std::vector<std::string> order;
  // The other events of these frames are left out, so only the order of these two is compared.
  for (const Published& p : published) {
    if (p.name == "Sound.OnMoneyReceive" || p.name == "Game.RefreshCoins") order.push_back(p.name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Sound.OnMoneyReceive", "Game.RefreshCoins"}));
}

TEST_F(WinPanel, TheVideoClaimPaysTwoHundredWhateverTheOfferCountingInTens) {
  Data().SetIntValue(Key::Coins, 5);
  // An ordinary level whose own offer is 25, so the 200 paid below cannot come from the offer.
  WinLevel(8);
  Click(kClaimWithVideo);
  const std::function<void()> finish = LastVideoFinish();
  ASSERT_TRUE(finish) << "no video was asked for";
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 5) << "nothing before the video is watched";
  // The offer stays while the video is pending; the container goes only when the video is reported
  // as watched.
  EXPECT_TRUE(Shown(kClaimWithVideo));
  finish();  // between frames, as the host's answers come
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 205);
  EXPECT_FALSE(Shown("Canvas/WinPanelForLevelsMode/RewardCoinsContainer"));
  // Steps of 10: the first frame shows 5 + 10 = 15, and the twentieth would show 205. The 20
  // frames that follow include the one that ends the count.
  loop->RunFrames(1);
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "15");
  loop->RunFrames(20);
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "205");
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"ClaimRewardCoinsWithAds"}));
}

TEST_F(WinPanel, WithoutAReadyVideoTheVideoClaimOnlyReportsItAndStays) {
  WinLevel(8);
  // Lowered after the win, so the offer was made while a video was ready and the click finds it
  // gone.
  HeartBeatStatus::Instance().IsRADValid = false;
  Click(kClaimWithVideo);
  // An empty std::function converts to false: no request for a video went out.
  EXPECT_FALSE(LastVideoFinish());
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"Ads_NoReady_RAD_ClaimRewardCoins"}));
  EXPECT_TRUE(Shown(kClaimWithVideo));
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 0);
}

TEST_F(WinPanel, TheCountUpStopsOnTheTargetAFrameAfterPassingOrReachingIt) {
  struct Case {
    int to;
    int step;
    // One text for each frame.
    std::vector<std::string> shown;  // from the frame after the start
  };
  // A step beyond the target is cut to it and ends the count. To 25 the third frame would show 30
  // and shows 25. To 20 the second frame already shows 20, but 30 in the third is what ends it, so
  // both cases finish in frame 3.
  for (const Case& c : {Case{25, 10, {"10", "20", "25", "25"}}, Case{20, 10, {"10", "20", "20", "20"}}}) {
    SCOPED_TRACE(c.to);
    WinLevel(4);
    eui::Label& label = *Ui().CoinsTextInWinPanelCoinLable;
    int finished = 0;
    std::vector<int> finishedAt;
    // Started directly on the controller to choose the numbers freely. The level's coins are not
    // claimed, so no count-up of theirs competes for the label. The callback refers to a local of
    // this loop, which is why the count has to finish within it.
    Ui().StartRoutine(Ui().CoinsAni(&label, 0, c.to, c.step, [&finished] { ++finished; }));
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      loop->RunFrames(1);
      seen.push_back(label.text());
      finishedAt.push_back(finished);
    }
    EXPECT_EQ(seen, c.shown);
    // Once only: the fourth frame must neither report again nor change the text.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedAt[2], 1) << "reported in the frame it went beyond the target";
    EXPECT_EQ(finishedAt[1], 0);
  }
}

// ---- continue, the reward skin and the way on -----------------------------------------------------

TEST_F(WinPanel, WithoutARewardSkinContinueGoesToTheNextLevel) {
  struct Case {
    int level;
    // Refers to skin "1", the reward of level 2.
    bool skinOwned;
  };
  // Level 2 offers skin "1": owned, it is not offered again.
  for (const Case c : {Case{1, false}, Case{5, false}, Case{2, true}}) {
    SCOPED_TRACE(c.level);
    // Written for each case in both directions, so no case depends on the one before.
    Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + "1", c.skinOwned);
    WinLevel(c.level);
    // Called on the controller directly, which skips the claim and the wheel that come before the
    // button in play.
    Ui().OnClickContinueInWinPanel();
    EXPECT_FALSE(Shown("Canvas/NewSkinDialog"));
    // Loading is carried out by the frame loop, so the scene can be checked only after a frame.
    loop->RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), GameScene::kName);
    EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, c.level + 1);
    // The level's own config has to travel with the new index, or the next level would be built
    // from the old parts.
    EXPECT_EQ(GameSceneConfig::Instance().LevelConfig.MapPartIDs, (std::vector<std::string>{"h8"}));
    EXPECT_EQ(GameSceneConfig::Instance().Mode, GameMode::LevelMode);
  }
}

TEST_F(WinPanel, AFreeRewardSkinIsGivenWhenTheDialogOpensAndTriedWithItsOneButton) {
  WinLevel(2);  // skin "1", free
  Ui().OnClickContinueInWinPanel();
  // No frame has run since the call: the skin is given by opening the dialog, not by the button.
  EXPECT_TRUE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "1")) << "given before any choice";
  EXPECT_TRUE(Data().GetBoolValue(Key::ShowSkinStoreRedPoint));
  EXPECT_FALSE(Shown(kPanel));
  loop->RunFrames(20);
  EXPECT_TRUE(Shown(kTryFree));
  // No skin is being worn, so the dialog leaves no choice. The test of a worn skin below shows the
  // other case.
  EXPECT_FALSE(Shown(kRefuse));
  EXPECT_FALSE(Shown(kTryByCoins));
  EXPECT_TRUE(static_cast<bool>(Ui().IconInNewSkinDialog->sprite())) << "the skin's picture";
  Click(kTryFree);
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), "1");
  // Raised when the dialog opened and taken down by putting the skin on. After a refusal it stays
  // up.
  EXPECT_FALSE(Data().GetBoolValue(Key::ShowSkinStoreRedPoint));
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, 3);
}

TEST_F(WinPanel, APricedRewardSkinIsBoughtOnlyWithEnoughCoins) {
  const std::string unlock = std::string(Key::UnlockBallSkinPre) + "2";  // level 24: "Planet", 300 coins
  // One coin short of the price, so this checks the border from below; the second click with 300
  // checks it from above.
  Data().SetIntValue(Key::Coins, 299);
  WinLevel(24);
  Ui().OnClickContinueInWinPanel();
  loop->RunFrames(20);
  EXPECT_TRUE(Shown(kTryByCoins));
  EXPECT_TRUE(Shown(kRefuse));
  EXPECT_FALSE(Shown(kTryFree));
  EXPECT_EQ(Text(Ui().CoinsTextInNewSkinDialog), "300");
  // A priced skin is not given by opening the dialog, unlike a free one.
  EXPECT_FALSE(Data().GetBoolValue(unlock));

  Click(kTryByCoins);
  // The failed purchase changes nothing: the coins stay, the dialog stays and no scene is on its
  // way, so the same dialog can be tried again below.
  EXPECT_EQ(Count("Game.ShowNotEnoughCoinsDialog"), 1);
  EXPECT_TRUE(Shown("Canvas/NewSkinDialog"));
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 299);
  EXPECT_FALSE(engine::SceneManager::IsLoadPending());

  Data().SetIntValue(Key::Coins, 300);
  Click(kTryByCoins);
  // Exactly the price is enough and leaves nothing.
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 0);
  EXPECT_TRUE(Data().GetBoolValue(unlock));
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), "2");
  EXPECT_FALSE(Data().GetBoolValue(Key::ShowSkinStoreRedPoint));
  // Two reports in this order, first the skin by its name, then the place where it was bought. The
  // refused attempt added none.
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"UnlockSkin_Planet", "UnlockSkinInTryNewSkinDialog"}));
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, 25);
}

// The wheel's skin, just put on, is not taken off by a dialog with only a "Try It".
TEST_F(WinPanel, WhoWearsASkinMayRefuseAFreeRewardAndKeepsTheirs) {
  WinLevel(2);  // skin "1", free
  // Set before the dialog opens, since wearing a skin is what makes the refuse button appear on a
  // free reward.
  Data().SetStringValue(Key::CurrentBallSkin, "10");
  Ui().OnClickContinueInWinPanel();
  loop->RunFrames(20);
  EXPECT_TRUE(Shown(kTryFree));
  ASSERT_TRUE(Shown(kRefuse));
  Click(kRefuse);
  loop->RunFrames(20);
  EXPECT_EQ(Data().GetStringValue(Key::CurrentBallSkin), "10");
  // Refusing only means not putting it on; a free skin was unlocked when the dialog opened.
  EXPECT_TRUE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "1")) << "the free skin is given anyway";
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, 3);
}

TEST_F(WinPanel, RefusingAPricedSkinGoesOnWhenTheDialogHasHidden) {
  WinLevel(24);
  Ui().OnClickContinueInWinPanel();
  loop->RunFrames(20);
  Click(kRefuse);
  // Leaving at once would cut off the animation, so the load is asked for only when the dialog has
  // hidden. The 20 frames below cover the hiding and the load.
  EXPECT_FALSE(engine::SceneManager::IsLoadPending()) << "the hide animation runs first";
  loop->RunFrames(20);
  EXPECT_FALSE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "2"));
  // Still up after the refusal, because only putting the skin on clears it.
  EXPECT_TRUE(Data().GetBoolValue(Key::ShowSkinStoreRedPoint));
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, 25);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), GameScene::kName);
}

TEST_F(WinPanel, AfterTheLastLevelTheStartSceneOpensWithItsFlag) {
  // Must match the level won below: level 58 is the table's last, so the stored next level, 59,
  // has no row and there is nothing to go on to.
  UseLevels(58);
  WinLevel(58);
  Ui().OnClickContinueInWinPanel();
  loop->RunFrames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Start");
  EXPECT_TRUE(StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel);
}

TEST_F(WinPanel, CoinsPickedUpArePaidBeforeThePanelAndAChallengeShowsItsRecord) {
  Data().SetIntValue(Key::Coins, 10);
  // WinLevel is not used here, because the coins have to be collected between the load and the
  // win.
  ChooseLevel(4);
  LoadGameScene();
  for (int i = 0; i < 7; ++i) EventManager::instance().notify(MessageSystemEvents::Game::CollectCoinInLevel);
  EventManager::instance().notify(MessageSystemEvents::Game::Win);
  // Paid during the win event, with no frame in between: 10 + 7. The label must start from the new
  // total.
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 17);
  EXPECT_EQ(Text(Ui().CoinsTextInWinPanelCoinLable), "17");

  // The best time is stored as text under the id of the challenge, here "2", and must be there
  // before the scene loads for the HUD to show it.
  Data().SetStringValue("GameDataManager.ChallengeBestPre-2", "9.50");
  for (const bool record : {false, true}) {
    SCOPED_TRACE(record);
    ChooseChallenge("2");
    LoadGameScene();
    EXPECT_TRUE(Shown("Canvas/HUD/BestTime"));
    EXPECT_EQ(Text(Ui().BestTimeInHud), Lang("best_time") + " 9.50s");
    ASSERT_EQ(Ui().ChallengeNumberTexts.size(), 2u) << "the HUD's badge and the win panel's";
    for (const eui::Label* number : Ui().ChallengeNumberTexts) EXPECT_EQ(Text(number), "2");
    // Picked up so that the unchanged 17 at the end shows that a challenge does not pay, rather
    // than that there was nothing to pay.
    EventManager::instance().notify(MessageSystemEvents::Game::CollectCoinInLevel);
    // The time is slower than the best in both rounds. What the panel shows as a record depends on
    // the event below alone, not on a comparison of its own.
    EventManager::instance().notify(MessageSystemEvents::Game::UpdateUsedTime, 12.3f);
    // Has to come before the win, which is when the panel is put together.
    if (record) EventManager::instance().notify(MessageSystemEvents::Game::NewScoreInChallenge);
    EventManager::instance().notify(MessageSystemEvents::Game::Win);
    EXPECT_TRUE(Shown("Canvas/WinPanelForChallengeMode"));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(Shown("Canvas/WinPanelForChallengeMode/Card/NewScoreLable"), record);
    EXPECT_EQ(Shown("Canvas/WinPanelForChallengeMode/ConffetiInWinPanelForChallengeMode"), record);
    // A slower run shows the best it did not beat where a record would stand.
    EXPECT_EQ(Shown("Canvas/WinPanelForChallengeMode/Card/BestTime"), !record);
    if (!record) {
      EXPECT_EQ(Text(Ui().BestTimeInWinPanel), Lang("best_time") + " 9.50s");
    }
    EXPECT_EQ(
        Text(eui::EventSystem::FindByPath("Canvas/WinPanelForChallengeMode/Card/UsedTime")->GetComponent<eui::Label>()),
        "12.30s");
    EXPECT_EQ(Data().GetIntValue(Key::Coins), 17) << "a challenge's coins are not paid";
  }
}

// ---- the chest --------------------------------------------------------------------------------

TEST_F(WinPanel, AKeyLevelShowsTheChestFirstWhoseFirstContentIsTheFirstLockedSkin) {
  // With skin "1" owned the first locked one is "2", which is what the chest must pay below.
  Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + "1", true);
  WinLevel(14);
  GameChest& chest = *Ui().GameChestRef;
  EXPECT_TRUE(chest.gameObject().activeInHierarchy());
  loop->RunFrames(40);  // grown to its size
  // The chest comes before the win panel, which waits until the chest is left.
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_EQ(Text(chest.ContentDes), Lang("gamechest_new_skin"));
  EXPECT_FALSE(Shown(kChestContinue));
  EXPECT_FALSE(Shown("Canvas/GameChest/ChestContent"));

  Click(kChestOpen);
  const std::function<void()> finish = LastVideoFinish();
  ASSERT_TRUE(finish);
  // The host's answer opens the chest and pays at once. All checks down to the next frames run
  // before any animation has moved, so leaving early could not lose the prize.
  finish();
  EXPECT_TRUE(chest.DidOpen);
  EXPECT_TRUE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "2")) << "paid before the animation ends";
  EXPECT_TRUE(Data().GetBoolValue(Key::ShowSkinStoreRedPoint));
  EXPECT_EQ(Data().GetIntValue(Key::OpenChestCount), 1);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 0);
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"OpenChest"}));
  EXPECT_FALSE(Shown(kChestOpen));

  loop->RunFrames(10);
  // DidOpen is already true here, but Opened is not, and the tap goes by the second: the chest
  // stays.
  Click(kChest);  // still opening: nothing
  EXPECT_TRUE(chest.gameObject().activeInHierarchy());
  // At least 50 frames since the opening began, which is past its 0.8 s, while the half second
  // that follows is not over yet.
  loop->RunFrames(40);  // the opening ends at 0.8 s
  EXPECT_TRUE(Shown("Canvas/GameChest/ChestContent"));
  EXPECT_FALSE(chest.Opened) << "half a second more";
  // 40 frames are 0.67 s and carry it past that half second.
  loop->RunFrames(40);
  EXPECT_TRUE(chest.Opened);
  EXPECT_TRUE(Shown("Canvas/GameChest/ChestContent"));
  EXPECT_TRUE(Shown(kChestContinue));
  // The same tap that did nothing before now closes the chest and brings up the win panel.
  Click(kChest);
  EXPECT_FALSE(chest.gameObject().activeInHierarchy());
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_TRUE(Shown(kEasyClaim)) << "level 14: the plain 25 beside the video";
}

TEST_F(WinPanel, LaterChestsAndTheFirstOfAPlayerWhoOwnsEverySkinHoldThreeHundredCoins) {
  struct Case {
    const char* what;
    // Only the first chest, with a count of 0, can hold a skin.
    int openedBefore;
    bool ownsEverySkin;
  };
  for (const Case c : {Case{"owns every skin", 0, true}, Case{"second chest", 1, false}}) {
    SCOPED_TRACE(c.what);
    // Writes the flag of each skin to true or false, so the second case undoes what the first one
    // unlocked.
    for (const BallSkin& skin : GameSkinManager::Instance().BallSkins.Skins()) {
      Data().SetBoolValue(std::string(Key::UnlockBallSkinPre) + skin.ID, c.ownsEverySkin);
    }
    // Both numbers are stored before the win, so that the chest picks its content from them.
    Data().SetIntValue(Key::OpenChestCount, c.openedBefore);
    Data().SetIntValue(Key::Coins, 50);
    WinLevel(14);
    GameChest& chest = *Ui().GameChestRef;
    loop->RunFrames(40);
    std::string expected = Lang("gamechest_reward_coins");
    // Guards the replacement below, as std::string::replace throws for a position of npos.
    ASSERT_NE(expected.find("{0}"), std::string::npos) << expected;
    expected.replace(expected.find("{0}"), 3, "300");
    EXPECT_EQ(Text(chest.ContentDes), expected);
    Click(kChestOpen);
    // Checked first, because calling an empty std::function throws.
    ASSERT_TRUE(LastVideoFinish());
    LastVideoFinish()();
    EXPECT_EQ(Data().GetIntValue(Key::Coins), 350);
    EXPECT_EQ(Data().GetIntValue(Key::OpenChestCount), c.openedBefore + 1);
    // WinLevel clears the events, so this is one refresh in each case and not a sum over both.
    EXPECT_EQ(Count("Game.RefreshCoins"), 1);
    if (!c.ownsEverySkin) {
      // The second chest leaves the skin locked although it could have been given: the count
      // decides before the skins do.
      EXPECT_FALSE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "1"));
    }
  }
}

TEST_F(WinPanel, GoingOnWithoutOpeningPaysNothingAndTheControlWaitsThreeSeconds) {
  WinLevel(14);
  GameChest& chest = *Ui().GameChestRef;
  // With the frame in WinLevel this is 171 frames, 2.85 s; 15 more make 186, 3.1 s. The two checks
  // enclose the wait of three seconds.
  loop->RunFrames(170);
  EXPECT_FALSE(Shown(kChestContinue));
  loop->RunFrames(15);
  EXPECT_TRUE(Shown(kChestContinue));
  Click(kChestContinue);
  EXPECT_FALSE(chest.gameObject().activeInHierarchy());
  EXPECT_TRUE(Shown(kPanel));
  // The count stays at 0, so the next key level still offers the first chest with its skin.
  EXPECT_EQ(Data().GetIntValue(Key::OpenChestCount), 0);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 0);
  EXPECT_FALSE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "1"));
}

TEST_F(WinPanel, TheChestAndTheNewSkinDialogCarryTheClipsTheirCodeFires) {
  // A key level, so that the chest is part of the scene while its clips are inspected.
  WinLevel(14);
  GameUIController& ui = Ui();
  std::vector<scenetest::TriggerNeed> needs =
      scenetest::DialogNeeds(ui.NewSkinDialog->gameObject(), "OnClickContinueInWinPanel");
  // The chest is no dialog, so its own need is added to the list that DialogNeeds returns.
  needs.push_back({&ui.GameChestRef->ChestAnic->gameObject(), "Open", "aniEnd", "GameChest video finished"});
  EXPECT_EQ(scenetest::Joined(scenetest::Problems(needs)), "");
}

}  // namespace
}  // namespace assemblytest
