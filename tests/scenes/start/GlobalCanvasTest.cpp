// The cross-scene canvas: its side buttons slide in and out with one tween each, the red dots
// at start and when a dialog opens, the challenge dialog's entries (texts, locks, starting a
// level), the coin videos of the not-enough-coins dialog and of the store, and the one canvas
// that outlives every scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "data/GameSceneConfig.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "scenes/start/GlobalCanvasFixture.h"
#include "ui/game/ToastCanvas.h"
#include "ui/menu/ItemInChallengeDialog.h"

namespace assemblytest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using Events = MessageSystemEvents;

class GlobalCanvasTest : public GlobalCanvasScene {
 protected:
  // The position is in the canvas's own units relative to the anchor, not in screen pixels;
  // kHiddenButtonX is compared in the same units.
  static float X(const engine::ui::RectTransform* rect) { return rect->anchoredPosition().x; }

  // Finds the entry by level number, starting at 1, through its full path, so renaming an object
  // on that path breaks every test that uses this.
  static ItemInChallengeDialog& Entry(int n) {
    engine::GameObject* object = engine::ui::EventSystem::FindByPath(
        "GlobalCanvas/ChallengeDialog/Panel/List/Content/Challenge" + std::to_string(n));
    EXPECT_NE(object, nullptr) << "challenge entry " << n;
    return *object->GetComponent<ItemInChallengeDialog>();
  }
  // Writes the text as it is, with no check, so that a test can also store what is not a time.
  // Entries that are already built show it only after a RefreshChallengeItems.
  static void StoreBest(const char* levelIndex, const char* best) {
    Data().SetStringValue(std::string(Key::ChallengeBestPre) + levelIndex, best);
  }
};

// ---- side buttons -------------------------------------------------------------------------

TEST_F(GlobalCanvasTest, ASecondSlideOutStartsNoSecondTween) {
  GlobalCanvas& canvas = Build();
  const float origin = X(canvas.BallSkinStoreButton);
  ASSERT_GT(origin, 0.0f);
  Publish(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, false);
  EXPECT_FALSE(canvas.BallSkinStoreButtonVisiable) << "the flag changes at once";
  // Six frames are 0.1 s, half of the 0.2 s tween, so the button has to be strictly between its
  // two places.
  loop->RunFrames(6);
  const float halfway = X(canvas.BallSkinStoreButton);
  EXPECT_LT(halfway, origin);
  EXPECT_GT(halfway, GlobalCanvas::kHiddenButtonX);
  Publish(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, false);
  // A fresh 0.2 s tween from halfway would still be on its way after another 0.13 s.
  loop->RunFrames(8);
  // The first tween is over after 12 frames and 6 + 8 = 14 have run. One restarted at frame 6
  // would need until frame 18.
  EXPECT_FLOAT_EQ(X(canvas.BallSkinStoreButton), GlobalCanvas::kHiddenButtonX);
  // The slide moves x alone; y keeps its original value.
  EXPECT_FLOAT_EQ(canvas.BallSkinStoreButton->anchoredPosition().y, canvas.BallSkinStoreButtonOriginPosition.y);
}

TEST_F(GlobalCanvasTest, SlidingInWhileSlidingOutTurnsBackFromWhereTheButtonIs) {
  GlobalCanvas& canvas = Build();
  const float origin = X(canvas.ChallengeButton);
  Publish(Events::GlobalCanvas::SetChallengeButtonVisiable, false);
  loop->RunFrames(6);
  const float turn = X(canvas.ChallengeButton);
  // The button is called back in the middle of its slide, so the new tween has to start from the
  // current x and not from kHiddenButtonX.
  Publish(Events::GlobalCanvas::SetChallengeButtonVisiable, true);
  EXPECT_TRUE(canvas.ChallengeButtonVisiable);
  loop->RunFrames(1);
  // One frame is a twelfth of a 0.2 s tween, and a quarter of the remaining way is allowed for it.
  // With the origin at 60 and the turn at -40, the button may be at most 25 from the turn.
  EXPECT_NEAR(X(canvas.ChallengeButton), turn, (origin - turn) / 4.0f) << "no jump back to the hidden place";
  loop->RunFrames(14);
  // With 1 + 14 = 15 frames, or 0.25 s, the slide back has had time to finish, and it has to end
  // exactly at the origin.
  EXPECT_FLOAT_EQ(X(canvas.ChallengeButton), origin);
  EXPECT_FLOAT_EQ(X(canvas.BallSkinStoreButton), canvas.BallSkinStoreButtonOriginPosition.x) << "the other one stays";
}

TEST_F(GlobalCanvasTest, ASlidOutButtonLiesWhollyBeyondTheLeftEdge) {
  GlobalCanvas& canvas = Build();
  Publish(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, false);
  loop->RunFrames(20);
  // This is measured on the screen, unlike the anchored x used above: the right edge has to be at
  // or left of 0. The red dot has a rectangle of its own, so it is checked separately.
  EXPECT_LE(canvas.BallSkinStoreButton->ScreenRect().xMax(), 0.0f);
  EXPECT_LE(canvas.BallSkinStoreRedPoint->GetComponent<engine::ui::RectTransform>()->ScreenRect().xMax(), 0.0f);
}

// ---- red dots -----------------------------------------------------------------------------

struct RedDotCase {
  // The flags are the saved values and the "Before" fields are the dots' states before the canvas
  // starts; the last two fields are what the dots must show afterwards.
  bool storeFlag;
  bool storeDotBefore;  // as the scene left it
  bool challengeFlag;
  bool challengeDotBefore;
  bool storeDot;
  bool challengeDot;
};

class RedDotAtStart : public GlobalCanvasTest, public ::testing::WithParamInterface<RedDotCase> {};

// The two dots follow different rules. A store flag that is off leaves the dot as it was, while a
// challenge flag that is off also switches its dot off. The second case shows both: with flags off
// and dots on, the store's dot stays on and the challenge's goes out.
TEST_P(RedDotAtStart, StoreDotIsOnlyEverSwitchedOnChallengeDotFollowsItsFlag) {
  const RedDotCase c = GetParam();
  Data().SetBoolValue(Key::ShowSkinStoreRedPoint, c.storeFlag);
  Data().SetBoolValue(Key::ShowChallengeRedPoint, c.challengeFlag);
  engine::SceneManager::LoadScene("Start");
  loop->RunFrames(1);
  GlobalCanvas* canvas = nullptr;
  {
    // The canvas is built by hand here instead of through Build, because the dots have to be set
    // before the frames in which the canvas starts and applies the flags.
    engine::BuildScope build;
    canvas = &GlobalCanvasBuilder::Build();
    canvas->BallSkinStoreRedPoint->SetActive(c.storeDotBefore);
    canvas->ChallengeRedPoint->SetActive(c.challengeDotBefore);
  }
  loop->RunFrames(2);
  EXPECT_EQ(canvas->BallSkinStoreRedPoint->activeSelf(), c.storeDot);
  EXPECT_EQ(canvas->ChallengeRedPoint->activeSelf(), c.challengeDot);
}

INSTANTIATE_TEST_SUITE_P(Flags, RedDotAtStart,
                         ::testing::Values(RedDotCase{false, false, false, false, false, false},
                                           RedDotCase{false, true, false, true, true, false},
                                           RedDotCase{true, false, true, false, true, true},
                                           RedDotCase{true, true, true, true, true, true}),
                         [](const auto& p) {
                           // The second case is named StoreFlag0Dot1_ChallengeFlag0Dot1, so a
                           // failing combination can be read from the test's name.
                           const auto bit = [](bool b) { return b ? "1" : "0"; };
                           return std::string("StoreFlag") + bit(p.param.storeFlag) + "Dot" +
                                  bit(p.param.storeDotBefore) + "_ChallengeFlag" + bit(p.param.challengeFlag) + "Dot" +
                                  bit(p.param.challengeDotBefore);
                         });

TEST_F(GlobalCanvasTest, OpeningADialogClearsItsRedDot) {
  Data().SetBoolValue(Key::ShowSkinStoreRedPoint, true);
  Data().SetBoolValue(Key::ShowChallengeRedPoint, true);
  GlobalCanvas& canvas = Build();
  ASSERT_TRUE(canvas.BallSkinStoreRedPoint->activeSelf());
  Click("GlobalCanvas/Safe/BallSkinStoreButton");
  // No frame runs between the click and these checks: the dialog shows and the dot goes out within
  // the click itself.
  EXPECT_TRUE(Shown(canvas.BallSkinStoreDialog));
  EXPECT_FALSE(canvas.BallSkinStoreRedPoint->activeSelf());
  // The saved flag has to be cleared along with the dot; otherwise the next start would switch the
  // dot on again.
  EXPECT_FALSE(Data().GetBoolValue(Key::ShowSkinStoreRedPoint));
  EXPECT_TRUE(canvas.ChallengeRedPoint->activeSelf()) << "only the store was opened";
  // The store is closed before the challenge dialog opens, so each dot's change can belong to one
  // opening only.
  Click("GlobalCanvas/BallSkinStoreDialog/Panel/CloseButton");
  Settle();
  EXPECT_FALSE(Shown(canvas.BallSkinStoreDialog));
  Click("GlobalCanvas/Safe/ChallengeButton");
  EXPECT_TRUE(Shown(canvas.ChallengeDialog));
  EXPECT_FALSE(canvas.ChallengeRedPoint->activeSelf());
  EXPECT_FALSE(Data().GetBoolValue(Key::ShowChallengeRedPoint));
}

TEST_F(GlobalCanvasTest, SlidingInRefreshesTheRedDots) {
  GlobalCanvas& canvas = Build();
  Publish(Events::GlobalCanvas::SetChallengeButtonVisiable, false);
  loop->RunFrames(2);
  Data().SetBoolValue(Key::ShowChallengeRedPoint, true);  // level 20 was won meanwhile
  // The flag is set while the button is out, and the dot is checked straight after the publish
  // with no frame between, so the refresh has to happen in the message's handler and not at the
  // end of the slide.
  Publish(Events::GlobalCanvas::SetChallengeButtonVisiable, true);
  EXPECT_TRUE(canvas.ChallengeRedPoint->activeSelf());
}

// ---- the challenge dialog -----------------------------------------------------------------

TEST_F(GlobalCanvasTest, ChallengeDialogHasOneEntryPerLevelAtTheFixedSizes) {
  GlobalCanvas& canvas = Build();
  const int levels = LevelsManager::Instance().ChallengeLevelCount();
  // Other tests address single entries by number, so a table that came out empty or nearly so
  // should fail here first.
  ASSERT_GT(levels, 3);
  int entries = 0;
  for (std::size_t i = 0; i < canvas.ChallengeItemsContainer->childCount(); ++i) {
    const engine::GameObject& child = canvas.ChallengeItemsContainer->GetChild(i);
    // Only active children that carry the component count, so a hidden child or some other object
    // in the container does not spoil the number.
    entries += child.GetComponent<ItemInChallengeDialog>() != nullptr && child.activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(entries, levels);
  EXPECT_FLOAT_EQ(canvas.ItemsContentInChallengeDialog->cellSize().y, GlobalCanvas::kChallengeItemHeight);
  EXPECT_FLOAT_EQ(canvas.ChallengeDialogPanel->sizeDelta().y, GlobalCanvas::kChallengeDialogHeight);
  // The last entry shows the number of levels, so the numbering starts at 1 and has no gap at the
  // end.
  EXPECT_EQ(Text(Entry(levels).TitleText), std::to_string(levels));
  EXPECT_FALSE(Shown(canvas.ChallengeDialog)) << "closed until asked for";
}

// An entry after the first is open only if the level before it has a valid time above 0. Level 4
// has 9.80, so entry 5 is open, yet entry 4 itself is locked because level 3 has no time. The
// times are stored before Build so that the entries find them when they first fill in their texts.
TEST_F(GlobalCanvasTest, EntriesShowBestTimesAndLockWhatFollowsAnUnfinishedLevel) {
  const auto& table = LevelsManager::Instance();
  // A bad stored text counts as never finished (and is reported).
  StoreBest(table.GetChallengeModeMapConfig(1).LevelIndex.c_str(), "23.51");
  StoreBest(table.GetChallengeModeMapConfig(2).LevelIndex.c_str(), "0.00");
  StoreBest(table.GetChallengeModeMapConfig(4).LevelIndex.c_str(), "9.80");
  StoreBest(table.GetChallengeModeMapConfig(5).LevelIndex.c_str(), "fast");
  StoreBest(table.GetChallengeModeMapConfig(6).LevelIndex.c_str(), "inf");
  StoreBest(table.GetChallengeModeMapConfig(7).LevelIndex.c_str(), "nan");
  Build();
  // What one entry must show: its label is either the best time with an "s" behind it or the
  // current language's word for play.
  struct Row {
    int entry;
    std::string label;
    bool locked;
  };
  const std::vector<Row> rows = {
      {1, "23.51s", false},                               // level 1 is never locked
      {2, Lang("play"), false},                           // 0.00 is not a time
      {3, Lang("play"), true},                            // level 2 has no time above 0
      {4, "9.80s", true},                                 // a time of its own does not open it
      {5, Lang("play"), false}, {6, Lang("play"), true},  // no time, however long, is "inf"
      {7, Lang("play"), true},  {8, Lang("play"), true},
  };
  for (const Row& row : rows) {
    ItemInChallengeDialog& entry = Entry(row.entry);
    EXPECT_EQ(Text(entry.TitleText), std::to_string(row.entry));
    EXPECT_EQ(Text(entry.LableText), row.label) << "entry " << row.entry;
    EXPECT_EQ(entry.IsLock, row.locked) << "entry " << row.entry;
    // The IsLock flag and the lock's visible object are checked separately, because an entry could
    // set one and forget the other.
    EXPECT_EQ(entry.Lock->activeSelf(), row.locked) << "entry " << row.entry;
    EXPECT_FALSE(entry.LeaderboardButton->activeSelf());
  }
  // All captured log lines are joined so that each bad text can be searched for. The quotes belong
  // to the search: without them "inf" would also be found inside a word such as "info".
  std::string warned;
  for (const auto& line : engine::log::TakeCaptured()) warned += line.text + "\n";
  for (const char* stored : {"\"fast\"", "\"0.00\"", "\"inf\"", "\"nan\""}) {
    EXPECT_NE(warned.find(stored), std::string::npos) << stored << " is reported\n" << warned;
  }
}

TEST_F(GlobalCanvasTest, AFinishedChallengeRefreshesTheEntries) {
  Build();
  ASSERT_TRUE(Entry(2).IsLock);
  StoreBest(LevelsManager::Instance().GetChallengeModeMapConfig(1).LevelIndex.c_str(), "31.07");
  // One new time changes two entries: the first gets its label and the second loses its lock. Both
  // happen inside the notify, as no frame runs before the checks.
  EventManager::instance().notify(Events::GlobalCanvas::RefreshChallengeItems);
  EXPECT_EQ(Text(Entry(1).LableText), "31.07s");
  EXPECT_FALSE(Entry(2).IsLock);
  EXPECT_FALSE(Entry(2).Lock->activeSelf());
}

TEST_F(GlobalCanvasTest, ALockedEntryStartsNothingAnOpenOneStartsItsLevel) {
  Build();
  Click("GlobalCanvas/Safe/ChallengeButton");
  Settle();
  // The mode is set to a value that starting a challenge would change, so the check after the
  // click shows that the locked entry left the configuration alone.
  GameSceneConfig::Instance().Mode = GameMode::LevelMode;
  // Level 1 has no best time here, so entry 2 is locked.
  Click("GlobalCanvas/ChallengeDialog/Panel/List/Content/Challenge2");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Start");
  EXPECT_EQ(GameSceneConfig::Instance().Mode, GameMode::LevelMode);
  // The dialog's message has not been sent so far, neither by opening the dialog nor by the locked
  // entry, so the count of 1 further down comes from the open entry alone.
  EXPECT_EQ(Count(Events::GlobalCanvas::SetChallengeDialogVisiable.str()), 0);

  Click("GlobalCanvas/ChallengeDialog/Panel/List/Content/Challenge1");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
  EXPECT_EQ(GameSceneConfig::Instance().Mode, GameMode::ChallengeMode);
  EXPECT_EQ(GameSceneConfig::Instance().ChallengeLevelConfig.LevelIndex,
            LevelsManager::Instance().GetChallengeModeMapConfig(1).LevelIndex);
  // Starting a level sends each of these messages exactly once: both side buttons slide out and
  // the dialog closes.
  for (const EventName* name :
       {&Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, &Events::GlobalCanvas::SetChallengeButtonVisiable,
        &Events::GlobalCanvas::SetChallengeDialogVisiable}) {
    EXPECT_EQ(Count(name->str()), 1) << name->str();
  }
  // The same canvas is still there after the change to the game scene, so it can be reached
  // through Instance.
  GlobalCanvas& canvas = *GlobalCanvas::Instance;
  EXPECT_FALSE(canvas.BallSkinStoreButtonVisiable);
  EXPECT_FALSE(canvas.ChallengeButtonVisiable);
  Settle();
  EXPECT_FALSE(Shown(canvas.ChallengeDialog));
}

// ---- coin videos --------------------------------------------------------------------------

TEST_F(GlobalCanvasTest, AFinishedVideoInTheNotEnoughCoinsDialogPaysExactly100) {
  // The odd starting balance tells adding from setting: 37 + 100 = 137.
  Data().SetIntValue(Key::Coins, 37);
  GlobalCanvas& canvas = Build();
  EXPECT_EQ(Text(canvas.AdsRewardCoinsTextInNotEnoughCoinsDialog), "+100");
  EventManager::instance().notify(Events::Game::ShowNotEnoughCoinsDialog);
  Settle();
  ASSERT_TRUE(Shown(canvas.NotEnoughCoinsDialogRef));
  Click("GlobalCanvas/NotEnoughCoinsDialog/Panel/AdsButton");
  ASSERT_EQ(VideoRequests(), 1);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 37) << "nothing before the video ends";
  // Plays the host's answer to the last video request. The coins are paid by this callback and not
  // by the tap.
  LastVideoAction("OnRewardVideoFinish")();
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 137);
  EXPECT_EQ(Count(Events::Game::RefreshCoins.str()), 1);
  // The whole list is compared, so a second event would fail as well as a wrong name.
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"GetFreeCoins_NotEnoughCoinsDialog"});
  Settle();
  EXPECT_FALSE(Shown(canvas.NotEnoughCoinsDialogRef));
}

TEST_F(GlobalCanvasTest, TheStoresVideoPaysAndKeepsTheStoreOpen) {
  Data().SetIntValue(Key::Coins, 5);
  // The store's video is tried in the game scene, while the dialog's test above uses the default
  // one.
  GlobalCanvas& canvas = Build("Game");
  EXPECT_EQ(Text(canvas.RewaredCoinsTextInBallSkinStore), "+100");
  Click("GlobalCanvas/Safe/BallSkinStoreButton");
  Settle();
  Click("GlobalCanvas/BallSkinStoreDialog/Panel/FreeCoinsButton");
  ASSERT_EQ(VideoRequests(), 1);
  LastVideoAction("OnRewardVideoFinish")();
  // The label is read after one more frame, by which time the store has to have taken up the new
  // balance.
  loop->RunFrames(1);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 105);
  EXPECT_EQ(Text(canvas.BallSkinStoreRef->TextInCoinLableRef), "105") << "the store's label follows the refresh";
  // The event's name tells where the coins were earned; the not-enough-coins dialog reports
  // another one.
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"GetFreeCoins_BallSkinStore"});
  Settle();
  // Unlike the not-enough-coins dialog, which closes once it has paid, the store stays open.
  EXPECT_TRUE(Shown(canvas.BallSkinStoreDialog));
}

TEST_F(GlobalCanvasTest, ACancelledVideoPaysNothingAndTwoTapsSendTwoRequests) {
  Data().SetIntValue(Key::Coins, 0);
  Build();
  EventManager::instance().notify(Events::Game::ShowNotEnoughCoinsDialog);
  Settle();
  Click("GlobalCanvas/NotEnoughCoinsDialog/Panel/AdsButton");
  // A tap while a video is still awaited is not swallowed: it sends a request of its own.
  Click("GlobalCanvas/NotEnoughCoinsDialog/Panel/AdsButton");
  EXPECT_EQ(VideoRequests(), 2);
  // Only the last request is answered, with a cancel. That pays nothing, reports nothing and
  // leaves the dialog open for another try.
  LastVideoAction("OnRewardVideoCancel")();
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 0);
  EXPECT_TRUE(AnalyticsEvents().empty());
  EXPECT_TRUE(Shown(GlobalCanvas::Instance->NotEnoughCoinsDialogRef));
}

TEST_F(GlobalCanvasTest, WithoutAReadyVideoOnlyTheLoadingToastShows) {
  // With this flag off, a tap on the video button must send no request to the host and show the
  // toast instead.
  HeartBeatStatus::Instance().IsRADValid = false;
  Build();
  EventManager::instance().notify(Events::Game::ShowNotEnoughCoinsDialog);
  Settle();
  Click("GlobalCanvas/NotEnoughCoinsDialog/Panel/AdsButton");
  EXPECT_EQ(VideoRequests(), 0);
  ASSERT_NE(ToastCanvas::Instance, nullptr);
  EXPECT_TRUE(Shown(ToastCanvas::Instance->Toast));
  EXPECT_EQ(Text(ToastCanvas::Instance->ToastText), Lang("reward_video_is_loading"));
}

// ---- one canvas for the whole run -----------------------------------------------------------

TEST_F(GlobalCanvasTest, ALaterCopyGoesAndTheFirstOutlivesTenSceneChanges) {
  GlobalCanvas& first = Build();
  {
    engine::BuildScope build;
    // A second canvas is built while the first one lives. The frames after it give the copy time
    // to remove itself.
    GlobalCanvasBuilder::Build();
  }
  loop->RunFrames(2);
  for (int i = 0; i < 10; ++i) {
    Load("Game");
    Load("Start");
  }
  EXPECT_EQ(GlobalCanvas::Instance, &first);
  int canvases = 0;
  // The canvas lives among the kept objects, outside the scenes that come and go. A destroyed root
  // can still be in the list, so it is left out of the count.
  for (engine::GameObject* root : engine::SceneManager::KeptObjects().GetRootGameObjects()) {
    canvases += root->GetComponent<GlobalCanvas>() != nullptr && !root->isDestroyed() ? 1 : 0;
  }
  EXPECT_EQ(canvases, 1);
  // A handler left behind by the copy would react to every message a second time, so the count has
  // to be exactly 1 after all the scene changes.
  EXPECT_EQ(EventManager::instance().HandlerCount(Events::Game::ShowNotEnoughCoinsDialog.str()), 1u);
  const int levels = LevelsManager::Instance().ChallengeLevelCount();
  // Each challenge entry listens for itself. With 20 levels there have to be 20 handlers; 40 would
  // mean that the copy's entries are still subscribed.
  EXPECT_EQ(EventManager::instance().HandlerCount(Events::GlobalCanvas::RefreshChallengeItems.str()),
            static_cast<std::size_t>(levels))
      << "one handler per entry, none from the copy";
}

}  // namespace
}  // namespace assemblytest
