// The fail panel as the game scene builds it, driven by "Game.Fail" and by clicks on its
// object paths: the offer by mode, reason and next level, the countdown, the description by
// reason and level kind, the continues, the HUD's skip rule and the skip, replay and quit.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "level/GameController.h"
#include "scenes/game/PanelFixture.h"

namespace assemblytest {
namespace {

using engine::GameObject;
using FailReason = GameController::FailReason;

// Object paths for Shown and Click. The panel's controls are built from kPanel, so it has to be
// defined before them; kHudSkip lies under the HUD instead and can be clicked without any failure.
const std::string kPanel = "Canvas/FailPanelForLevelsMode";
const std::string kVideoContinue = kPanel + "/ContinueButtonWithAdsInLevelsModeFailPanel";
const std::string kFreeContinue = kPanel + "/ContinueButtonInLevelsModeFailPanel";
const std::string kReplay = kPanel + "/ReplayTextInLevelsModeFailPanel";
const std::string kSecondReplay = kPanel + "/ReplayButtonInLevelsModeFailPanel";
const std::string kPanelSkip = kPanel + "/SkipButtonInLevelsModeFailPanel";
const std::string kMenu = kPanel + "/MenuButton";
const std::string kHudSkip = "Canvas/HUD/SkipButton";

// What the cases below share: a failure made by event, and readers for the countdown and the
// progress text. The controls are looked up through Ui() at each call, so the readers keep no
// pointer into a scene that a replay or a quit replaces.
class FailPanel : public PanelScene {
 protected:
  // Publishes the failure and runs one frame, so the offer is already one frame old when this
  // returns. The frame counts in the cases below include it.
  void Fail(FailReason reason) {
    Publish(MessageSystemEvents::Game::Fail, PayloadTable{{"FailReason", reason}, {"ContinueCount", 0}});
    loop->RunFrames(1);
  }
  static std::string CountdownText() { return Text(Ui().TimeTextInContinueButtonWithAds); }
  static float RingFill() { return Ui().ContinueCircleInContinueButtonWithAds->fillAmount(); }
  // The expected description: the localized text with its first "{0}" replaced by the number. If
  // the text had no such mark, find would give npos and replace would throw std::out_of_range,
  // failing the case.
  static std::string Progress(int percent) {
    std::string text = Lang("completed_progress");
    text.replace(text.find("{0}"), 3, std::to_string(percent));
    return text;
  }
};

// ---- the offer ------------------------------------------------------------------------------

struct OfferCase {
  const char* name;
  bool challenge;
  int level;
  int nextLevel;
  bool video;  // else the free continue
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it the row would be shown as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface on a subclass, which leaves FailPanel itself
// free for the plain TEST_F cases.
class FailOffer : public FailPanel, public ::testing::WithParamInterface<OfferCase> {};

// Free on the first two levels, then for a video; always for a video in a challenge. The
// free offer shows replay at once, the video offer two seconds later.
TEST_P(FailOffer, ContinueFreeOrForAVideoAndReplayAtOnceOrLate) {
  const OfferCase& c = GetParam();
  if (c.challenge) {
    PlayChallenge();
  } else {
    PlayLevel(c.level, c.nextLevel);
  }
  Fail(FailReason::BallFarFromNode);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_TRUE(Ui().UIBlackBg->activeSelf());
  EXPECT_FALSE(Ui().PauseButton->activeSelf());
  EXPECT_FALSE(Ui().FingerAni->activeSelf());
  // One flag decides three controls: the video and the free continue exclude each other, and
  // replay is there at once only beside the free one.
  EXPECT_EQ(Shown(kVideoContinue), c.video);
  EXPECT_EQ(Shown(kFreeContinue), !c.video);
  EXPECT_FALSE(Shown(kPanelSkip));
  EXPECT_FALSE(Shown(kSecondReplay));
  EXPECT_EQ(Shown(kReplay), !c.video);
  // With the frame run by Fail this is frame 111, and after the next 12 it is frame 123. At 60
  // frames a second the two checks stand on either side of the two-second delay, at frame 120.
  loop->RunFrames(110);  // 1.85 s
  EXPECT_EQ(Shown(kReplay), !c.video);
  loop->RunFrames(12);  // 2.05 s
  EXPECT_TRUE(Shown(kReplay));
  EXPECT_TRUE(Shown(kMenu)) << "the player can always leave";
  EXPECT_FALSE(Shown(kSecondReplay)) << "the second replay control never shows";
}

INSTANTIATE_TEST_SUITE_P(ByModeAndNextLevel, FailOffer,
                         ::testing::Values(OfferCase{"NextLevel1", false, 1, 1, false},
                                           OfferCase{"NextLevel2", false, 2, 2, false},
                                           OfferCase{"NextLevel3", false, 3, 3, true},
                                           OfferCase{"NextLevel12", false, 12, 12, true},
                                           OfferCase{"Challenge", true, 1, 1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The reason changes the offer here: a level 14 failure for any distance would offer the video,
// but for missing keys neither continue shows and the skip takes their place. Replay keeps the
// two-second delay of the video offer.
TEST_F(FailPanel, MissingKeysOfferTheSkipAtOnceReplayLateAndNoContinue) {
  PlayLevel(14, 14);
  Fail(FailReason::NotEnoughKeys);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_TRUE(Shown(kPanelSkip));
  EXPECT_FALSE(Shown(kVideoContinue));
  EXPECT_FALSE(Shown(kFreeContinue));
  EXPECT_FALSE(Shown(kReplay));
  // Missing keys have a fixed text of their own, with no percentage in it.
  EXPECT_EQ(Text(Ui().DesInLevelsModeFailPanel), Lang("fail_dialog_des_4"));
  EXPECT_TRUE(Ui().DesInLevelsModeFailPanel->gameObject().activeSelf());
  loop->RunFrames(110);
  EXPECT_FALSE(Shown(kReplay));
  loop->RunFrames(12);
  EXPECT_TRUE(Shown(kReplay));
  EXPECT_TRUE(Shown(kPanelSkip));
}

// ---- the description --------------------------------------------------------------------------

TEST_F(FailPanel, TheDescriptionShowsTheProgressTruncatedExceptOnRewardAndBossLevels) {
  struct Case {
    const char* name;
    bool challenge;
    int level;
    float progress;
    int percent;  // -1: no description
  };
  // The fractions are picked to tell truncation from rounding: 0.379 is 37.9 percent and must read
  // 37, not 38, and 0.999 must read 99, so an unfinished level never claims 100. The reward and
  // boss rows carry a progress of 0.5 and still expect no label.
  for (const Case c : {Case{"common", false, 3, 0.379f, 37}, Case{"almost done", false, 3, 0.999f, 99},
                       Case{"start", false, 4, 0.0f, 0}, Case{"reward", false, 5, 0.5f, -1},
                       Case{"boss", false, 6, 0.5f, -1}, Case{"challenge", true, 1, 0.379f, 37}}) {
    SCOPED_TRACE(c.name);
    if (c.challenge) {
      PlayChallenge();
    } else {
      PlayLevel(c.level, c.level);
    }
    // The progress is published before the failure so that it is known by the time the panel shows
    // its description.
    Publish(MessageSystemEvents::Game::UpdateProgress, c.progress);
    Fail(FailReason::BallFarFromNode);
    const GameObject& label = Ui().DesInLevelsModeFailPanel->gameObject();
    EXPECT_EQ(label.activeSelf(), c.percent >= 0);
    if (c.percent >= 0) {
      EXPECT_EQ(Text(Ui().DesInLevelsModeFailPanel), Progress(c.percent));
    }
  }
}

// ---- the countdown ------------------------------------------------------------------------------

TEST_F(FailPanel, TheCountdownShowsThreeTwoOneThenZeroWithAFullRing) {
  // The text is the seconds left, rounded up, and the ring is the share of the three seconds gone
  // by. At frame 59 about 2.02 s are left, which reads 3; at frame 62 about 1.97 s are left, which
  // reads 2.
  PlayChallenge();
  Fail(FailReason::BallFarFromNode);
  struct Step {
    int frames;  // from the failure
    const char* text;
    float fill;
  };
  // Fail has run the first frame already. Each step then runs only the difference to the one
  // before: none for frame 1, 29 for frame 30.
  int at = 1;
  // The steps keep at least one frame away from 60, 120 and 180, where a small rounding error in
  // the summed time could tip the digit either way. The last two rows check that the ring stops at
  // full and the text at 0.
  for (const Step s : {Step{1, "3", 1.0f / 180.0f}, Step{30, "3", 0.5f / 3.0f}, Step{59, "3", 59.0f / 180.0f},
                       Step{62, "2", 62.0f / 180.0f}, Step{119, "2", 119.0f / 180.0f}, Step{122, "1", 122.0f / 180.0f},
                       Step{178, "1", 178.0f / 180.0f}, Step{182, "0", 1.0f}, Step{300, "0", 1.0f}}) {
    SCOPED_TRACE(s.frames);
    loop->RunFrames(s.frames - at);
    at = s.frames;
    EXPECT_EQ(CountdownText(), s.text);
    EXPECT_NEAR(RingFill(), s.fill, 1e-3);
  }
}

TEST_F(FailPanel, TheCountdownStandsStillWhileTheGameIsPaused) {
  PlayChallenge();
  Fail(FailReason::BallFarFromNode);
  loop->RunFrames(30);
  engine::Time::SetTimeScale(0.0f);
  // Unpaused, 200 more frames would take the countdown well past its 180. Paused, the ring must
  // stay at the 31 frames played before: one in Fail and 30 after it.
  loop->RunFrames(200);
  EXPECT_EQ(CountdownText(), "3");
  EXPECT_NEAR(RingFill(), 31.0f / 180.0f, 1e-3);
  // The time scale is set through a static call, not on this scene, so it is put back before the
  // case ends.
  engine::Time::SetTimeScale(1.0f);
}

// ---- continues ------------------------------------------------------------------------------------

struct VideoContinueCase {
  const char* name;
  bool challenge;
  const char* analytics;
};

void PrintTo(const VideoContinueCase& c, std::ostream* os) { *os << c.name; }

class VideoContinue : public FailPanel, public ::testing::WithParamInterface<VideoContinueCase> {};

// Five seconds after the failure the countdown is long over and the offer still stands.
TEST_P(VideoContinue, StillWorksAfterTheCountdownAndResumesThePlay) {
  const VideoContinueCase& c = GetParam();
  if (c.challenge) {
    PlayChallenge();
  } else {
    PlayLevel(9, 9);
  }
  Fail(FailReason::BallFarFromNode);
  // Frame 301, about two seconds after the countdown reached 0.
  loop->RunFrames(300);
  Click(kVideoContinue);
  // An ASSERT, because the rest of the case answers this request and means nothing without it.
  ASSERT_EQ(VideoRequests(), 1);
  EXPECT_EQ(Count(MessageSystemEvents::Game::Continue.str()), 0) << "nothing before the video is watched";
  EXPECT_TRUE(Shown(kPanel));
  FinishVideo();
  EXPECT_EQ(Count(MessageSystemEvents::Game::Continue.str()), 1);
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{c.analytics});
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_FALSE(Ui().UIBlackBg->activeSelf());
  EXPECT_TRUE(Ui().PauseButton->activeSelf());
  EXPECT_FALSE(Ui().FingerAni->activeSelf());
  // 31 frames are just over half a second, the delay of the finger hint; right after the video it
  // was still hidden.
  loop->RunFrames(31);
  EXPECT_TRUE(Ui().FingerAni->activeSelf()) << "the finger hint half a second later";
}

INSTANTIATE_TEST_SUITE_P(ByMode, VideoContinue,
                         ::testing::Values(VideoContinueCase{"LevelMode", false, "ContinueGameAfterAds-LevelMode"},
                                           VideoContinueCase{"Challenge", true, "ContinueGameAfterAds-ChallengeMode"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FailPanel, WithoutAReadyVideoTheContinueAsksForNothingAndStaysOffered) {
  PlayChallenge();
  Fail(FailReason::BallFarFromNode);
  // The click itself looks at this flag: the button stays visible while it is false, and the same
  // button works once it is true, with no new failure in between.
  HeartBeatStatus::Instance().IsRADValid = false;
  Click(kVideoContinue);
  EXPECT_EQ(VideoRequests(), 0);
  EXPECT_TRUE(Shown(kVideoContinue));
  HeartBeatStatus::Instance().IsRADValid = true;
  Click(kVideoContinue);
  EXPECT_EQ(VideoRequests(), 1);
}

// Level 2 is still in the free range, so the click alone must publish the continue, close the
// panel and leave no analytics event.
TEST_F(FailPanel, TheFreeContinueResumesAtOnce) {
  PlayLevel(2, 2);
  Fail(FailReason::BallFarFromNode);
  Click(kFreeContinue);
  EXPECT_EQ(VideoRequests(), 0);
  EXPECT_EQ(Count(MessageSystemEvents::Game::Continue.str()), 1);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_TRUE(AnalyticsEvents().empty());
}

// A second failure in the same scene starts its own countdown and its own replay delay; what
// was left of the first offer's must not show the replay early.
TEST_F(FailPanel, ASecondFailureStartsTheOfferAfresh) {
  PlayChallenge();
  Fail(FailReason::BallFarFromNode);
  // Frame 96 of the first offer. The second failure runs one frame of its own, so the 40 that
  // follow reach frame 137 of the first offer but only 41 of the second: a leftover two-second
  // delay would show the replay here.
  loop->RunFrames(95);  // 1.6 s after the first failure
  Fail(FailReason::BallFarFromNode);
  EXPECT_EQ(CountdownText(), "3");
  loop->RunFrames(40);  // past the first offer's 2 s
  EXPECT_FALSE(Shown(kReplay));
  EXPECT_EQ(CountdownText(), "3");
  // Frame 126 of the second offer: past its own two seconds, with 0.9 s left on its countdown,
  // which reads 1.
  loop->RunFrames(85);
  EXPECT_TRUE(Shown(kReplay));
  EXPECT_EQ(CountdownText(), "1");
}

// The answer to a continue asked for in a scene that is gone reaches nothing.
TEST_F(FailPanel, AVideoAnsweredAfterTheSceneIsGoneChangesNothing) {
  PlayChallenge();
  Fail(FailReason::BallFarFromNode);
  Click(kVideoContinue);
  // Taken as a copy while the scene still exists, so it can be called after the menu click has
  // replaced that scene.
  const std::function<void()> finish = LastVideoFinish();
  ASSERT_TRUE(finish);
  Click(kMenu);
  ASSERT_EQ(FindUi(), nullptr) << "the start scene is loaded";
  // Emptied so that the checks below see only what the late answer causes.
  published.clear();
  finish();
  EXPECT_EQ(Count(MessageSystemEvents::Game::Continue.str()), 0);
  EXPECT_TRUE(AnalyticsEvents().empty());
}

// ---- skip -------------------------------------------------------------------------------------------

TEST_F(FailPanel, TheHudSkipShowsFromLevelThreeAfterTheSecondFailureExceptOnRewardLevels) {
  struct Case {
    int level;
    int failures;
    bool shown;
  };
  // The pairs sit on the limits: level 3 needs a second failure, levels 1 and 2 get nothing even
  // after five, and neither does reward level 5. Boss level 6 follows the ordinary rule.
  for (const Case c : {Case{3, 1, false}, Case{3, 2, true}, Case{4, 7, true}, Case{1, 5, false}, Case{2, 5, false},
                       Case{5, 5, false}, Case{6, 2, true}, Case{14, 3, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " after " + std::to_string(c.failures) + " failures");
    PlayLevel(c.level, c.level);
    EXPECT_FALSE(Ui().SkipButton->activeSelf());
    // Stored after the level has started, so the control is hidden at first and only the event
    // below can bring it up.
    Data().SetIntValue(Key::CurrentLevelFailCount, c.failures);
    EventManager::instance().notify(MessageSystemEvents::Game::InitSkipButton);
    EXPECT_EQ(Ui().SkipButton->activeSelf(), c.shown);
    // Back to zero for the next round: a level that starts with two failures stored shows the skip
    // at once, which would break the hidden check at its top.
    Data().SetIntValue(Key::CurrentLevelFailCount, 0);
  }
}

// The rule also runs when a level starts, from the stored count. It only ever turns the control
// on: with the count back at 0, running it again leaves the skip visible.
TEST_F(FailPanel, TheHudSkipShowsAtTheStartOfALevelFailedTwiceAndIsNeverHiddenByTheRule) {
  Data().SetIntValue(Key::CurrentLevelFailCount, 2);
  PlayLevel(3, 3);
  EXPECT_TRUE(Shown(kHudSkip));
  Data().SetIntValue(Key::CurrentLevelFailCount, 0);
  EventManager::instance().notify(MessageSystemEvents::Game::InitSkipButton);
  EXPECT_TRUE(Shown(kHudSkip));
}

TEST_F(FailPanel, ChallengesHaveNoSkip) {
  Data().SetIntValue(Key::CurrentLevelFailCount, 9);
  // The level index and the failure count are both above the limits of 3 and 2, so it is the
  // challenge mode that has to keep the skip hidden.
  GameSceneConfig::Instance().LevelIndex = 9;
  PlayChallenge();
  EventManager::instance().notify(MessageSystemEvents::Game::InitSkipButton);
  EXPECT_FALSE(Ui().SkipButton->activeSelf());
}

struct SkipCase {
  const char* name;
  int level;
  // A pointer to one of the path constants, so the test can tell by address which control the row
  // means.
  const std::string* control;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class Skip : public FailPanel, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Skip, AWatchedVideoLoadsTheNextLevelAndClearsTheFailures) {
  const SkipCase& c = GetParam();
  // Stored before the level starts, because the HUD skip has to be visible by then to be clicked.
  Data().SetIntValue(Key::CurrentLevelFailCount, 2);
  PlayLevel(c.level, c.level);
  // The panel's skip appears only after a failure for missing keys, while the HUD's is clicked
  // during play.
  if (c.control == &kPanelSkip) Fail(FailReason::NotEnoughKeys);
  Click(*c.control);
  ASSERT_EQ(VideoRequests(), 1);
  EXPECT_EQ(Data().GetIntValue(Key::NextLevel), c.level) << "nothing before the video is watched";
  FinishVideo();
  loop->RunFrames(3);
  // Only the first event is compared, so whatever the newly loaded level reports after it does not
  // matter.
  EXPECT_EQ(AnalyticsEvents().front(), "SkipLevelByAds");
  EXPECT_EQ(Data().GetIntValue(Key::NextLevel), c.level + 1);
  EXPECT_EQ(Data().GetIntValue(Key::CurrentLevelFailCount), 0);
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, c.level + 1);
  ASSERT_NE(FindUi(), nullptr);
  EXPECT_FALSE(Ui().SkipButton->activeSelf()) << "the new level starts without failures";
  EXPECT_EQ(Text(Ui().LevelTitle), Lang("level") + " " + std::to_string(c.level + 1));
}

INSTANTIATE_TEST_SUITE_P(BothControls, Skip,
                         ::testing::Values(SkipCase{"HudSkipOnLevel7", 7, &kHudSkip},
                                           SkipCase{"PanelSkipOnTheKeyLevel", 14, &kPanelSkip}),
                         [](const auto& row) { return std::string(row.param.name); });

// NextLevel still moves on, from 30 to 31, although no level is loaded for it; the start scene is
// loaded instead, with its flag for finishing all levels raised.
TEST_F(FailPanel, SkippingTheLastLevelLeadsToTheStartScene) {
  Data().SetIntValue(Key::CurrentLevelFailCount, 2);
  PlayLevel(30, 30);
  Click(kHudSkip);
  FinishVideo();
  loop->RunFrames(3);
  EXPECT_EQ(FindUi(), nullptr) << "the start scene is loaded";
  EXPECT_EQ(Data().GetIntValue(Key::NextLevel), 31);
  EXPECT_TRUE(StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel);
}

// ---- replay and quit ------------------------------------------------------------------------------

TEST_F(FailPanel, ReplayStartsTheSameLevelAgain) {
  PlayLevel(2, 2);
  // Gives the bar something to lose: its fill of 0 after the replay then shows that the progress
  // was not carried over.
  Publish(MessageSystemEvents::Game::UpdateProgress, 0.6f);
  Fail(FailReason::BallFarFromNode);
  // By serial: the new scene's controller may well take the freed one's address.
  const std::uint64_t before = FindUi()->serial();
  Click(kReplay);
  EXPECT_EQ(Count(MessageSystemEvents::Game::Replay.str()), 1);
  ASSERT_NE(FindUi(), nullptr);
  EXPECT_NE(FindUi()->serial(), before) << "the scene is loaded anew";
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_EQ(Ui().ProgressHighlight->fillAmount(), 0.0f);
  EXPECT_EQ(GameSceneConfig::Instance().LevelIndex, 2);
  EXPECT_EQ(Count(MessageSystemEvents::Analytics::LevelStart.str()), 1);
}

TEST_F(FailPanel, QuitReopensTheChallengeDialogOnlyFromTheChallengeWinPanel) {
  struct Case {
    const char* condition;
    bool challengeDialog;
  };
  // Only the exact text "OnFinish" asks for the dialog; an empty condition and the other two names
  // leave the flag down.
  for (const Case c : {Case{"OnFinish", true}, Case{"", false}, Case{"OnFail", false}, Case{"OnWin", false}}) {
    SCOPED_TRACE(c.condition);
    // The config is a single shared object and the first row raises the flag, so without this
    // reset the later rows would read that row's result.
    StartSceneConfig::Instance().NeedShowChallengeDialog = false;
    PlayChallenge();
    // Called directly, because the condition is its argument and a click on a control could not
    // vary it.
    Ui().Quit(c.condition);
    loop->RunFrames(2);
    EXPECT_EQ(FindUi(), nullptr) << "the start scene is loaded";
    EXPECT_EQ(StartSceneConfig::Instance().NeedShowChallengeDialog, c.challengeDialog);
  }
}

// The menu control of the fail panel goes to the start scene like any quit, and in level mode too
// it leaves the challenge dialog unasked for.
TEST_F(FailPanel, TheMenuControlLeavesForTheStartScene) {
  PlayLevel(9, 9);
  Fail(FailReason::BallFarFromNode);
  Click(kMenu);
  EXPECT_EQ(FindUi(), nullptr);
  EXPECT_FALSE(StartSceneConfig::Instance().NeedShowChallengeDialog);
}

}  // namespace
}  // namespace assemblytest
