// The tutorials and the level banners as the game scene builds them: which lesson or panel
// each level opens, the slow-down given on level 5, the banners of reward, boss and key
// levels with their input blocker, none for an ordinary level or a challenge, and the
// line-range lesson whose OK brings up the top input layer so the frozen game can be tapped on.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "data/GameLanguagesManager.h"
#include "data/LanguageConfig.h"
#include "data/PropsType.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "level/GameController.h"
#include "level/LevelModeHighlight.h"
#include "level/TutorialsManager.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/PanelFixture.h"
#include "scenes/support/AnimatorTriggerCheck.h"
#include "ui/game/GameUIController.h"

namespace assemblytest {
namespace {

using engine::GameObject;
namespace eui = engine::ui;
using Events = MessageSystemEvents;

// Play loads a level or a challenge, and the static helpers then look up the scene's objects on
// each call, so they follow every new load but need a loaded scene. Events sent by hand stand in
// for the ball and the rules where playing up to that moment would be slow.
class Tutorials : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // 7 a reward level, 8 a boss level, 14 a key level needing 3 keys; the rest ordinary.
    UseLevels(40, {{7, "1,"}, {8, "2,"}, {14, "3,3"}});
  }
  void TearDown() override {
    // The time scale is global. The line-range test sets it to 0, and a failure before its tap
    // would otherwise leave later tests frozen.
    engine::Time::SetTimeScale(1.0f);
    GameSceneTest::TearDown();
  }

  void Play(int level, GameMode mode = GameMode::LevelMode) {
    ChooseLevel(level);
    ChooseChallenge("1");
    // Written after both choosers, so that the caller's mode is the one in force when the scene
    // loads.
    GameSceneConfig::Instance().Mode = mode;
    LoadGameScene();
  }
  static TutorialsManager& Lessons() { return *engine::FindObjectOfType<TutorialsManager>(true); }
  static LevelModeHighlight& Banners() { return *engine::FindObjectOfType<LevelModeHighlight>(true); }
  static GameController& Rules() { return *engine::FindObjectOfType<GameController>(true); }
  // An object under an inactive parent counts as hidden, and so does a null pointer; ShownPanels
  // therefore tests for null separately.
  static bool Shown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  int Count(const EventName& name) const {
    int n = 0;
    for (const Published& p : published) n += p.name == name.str() ? 1 : 0;
    return n;
  }
  // Every panel of the manager with its name, to tell which are up.
  static std::map<std::string, GameObject*> Panels() {
    // A std::map iterates in the order of its keys, so ShownPanels returns names alphabetically,
    // not in the order written here. An expected list with several names has to be sorted the same
    // way.
    TutorialsManager& t = Lessons();
    return {{"NewPlayer", t.TutorialTextForNewPlayer},
            {"LineRange", t.TutorialForLineRange},
            {"Perfect", t.TutorialForPerfect},
            {"DiffrentSizeNode", t.TutorialForDiffrentSizeNode},
            {"UnstableNode", t.TutorialForUnstableNode},
            {"SnipeNode", t.TutorialForSnipeNode},
            {"Obstacle", t.TutorialForObstacle},
            {"AccelerateLine", t.TutorialForAccelerateLine},
            {"AccelerateBall", t.TutorialForAccelerateBall},
            {"DecelerateLine", t.TutorialForDecelerateLine},
            {"PerfectTapText", t.PerfectTapText},
            {"SlowDown", t.TutorialForSlowDown},
            {"Skins", t.TutorialForSkins},
            {"KeyLevel", t.TutorialForKeyLevel}};
  }
  static std::vector<std::string> ShownPanels() {
    std::vector<std::string> shown;
    for (const auto& [name, panel] : Panels()) {
      // A check that does not stop: all unwired panels are named in one run, and the list is still
      // built from the others.
      EXPECT_NE(panel, nullptr) << name << " is not wired";
      if (Shown(panel)) shown.push_back(name);
    }
    return shown;
  }
};

struct LessonCase {
  int level;
  // Names as in Panels, empty where the level opens nothing by itself.
  std::vector<std::string> shown;
  // Whether the dark background is up. A panel does not imply it: level 5 opens its lesson without
  // dimming, levels 1 and 2 dim.
  bool dims;
};

class LessonOfLevel : public Tutorials, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(LessonOfLevel, OpensItsPanelsAndNothingElse) {
  const LessonCase& c = GetParam();
  Play(c.level);
  EXPECT_EQ(Lessons().CurrentLevelIndex, c.level);
  // The whole list is compared, so a panel too many fails as well as a missing one.
  EXPECT_EQ(ShownPanels(), c.shown) << "level " << c.level;
  EXPECT_EQ(Shown(Ui().UIBlackBg), c.dims) << "level " << c.level;
}

// Level 3 opens nothing at its start; the tests below raise its line-range lesson by an event.
// Level numbers make up the test names, so each level may stand here once.
INSTANTIATE_TEST_SUITE_P(Levels, LessonOfLevel,
                         ::testing::Values(LessonCase{1, {"NewPlayer"}, true}, LessonCase{2, {"Perfect"}, true},
                                           LessonCase{3, {}, false}, LessonCase{4, {"AccelerateLine"}, false},
                                           LessonCase{5, {"SlowDown"}, false},
                                           LessonCase{10, {"DiffrentSizeNode"}, false},
                                           LessonCase{14, {"KeyLevel"}, false}, LessonCase{16, {"Obstacle"}, false},
                                           LessonCase{40, {"UnstableNode"}, false}),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

TEST_F(Tutorials, LevelOneSetsUpBothHelpsAndItsOkClosesTheLesson) {
  Play(1);
  // The events are sent while the scene loads, so `published` must not be cleared between Play and
  // these counts.
  EXPECT_EQ(Count(Events::Game::HelpPlayerThrowAtRightDir), 1);
  EXPECT_EQ(Count(Events::Game::RemindUserToHookNode), 1);
  EXPECT_TRUE(Rules().NeedHelpPlayerThrowAtRightDir);
  EXPECT_TRUE(Rules().NeedRemindUserToHookNode);
  EXPECT_FALSE(Rules().NeedShowFingerAniWhenDirWrong) << "level 1 waits for the lesson's OK";
  EXPECT_EQ(Ui().BeginingMessage->text(), GameLanguagesManager::Instance().GetTextByTextID("remind_hook_des_1"));
  // The box is the label's parent. The label alone could hold its text while the box around it is
  // hidden, so visibility is checked on the box.
  const GameObject* box = Ui().BeginingMessage->gameObject().parent();
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(box)) << "the message waits under the lesson";
  Click("Canvas/TutorialTextForNewPlayer/OKButton");
  // The flag was false before the click, so the OK is what starts the finger.
  EXPECT_TRUE(Rules().NeedShowFingerAniWhenDirWrong);
  EXPECT_TRUE(Shown(Ui().FingerAni));
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(Lessons().TutorialTextForNewPlayer));
  EXPECT_FALSE(Shown(Ui().UIBlackBg));
  EXPECT_TRUE(Shown(box)) << "the lesson's first step, once the lesson is closed";
  // Sent by hand in place of a real throw. The box needs one more frame to go.
  EventManager::instance().notify(Events::Ball::OnReleaseConnectedTarget, 90.0f);
  loop->RunFrames(1);
  EXPECT_FALSE(Shown(box)) << "the ball has let go: the message has been followed";
  EXPECT_EQ(Count(Events::Game::PreparePerfectTap), 0) << "only level 2's lesson leads to the exercise";
}

TEST_F(Tutorials, LevelTwosOkStartsThePerfectTapAndThePromptComesWithTheWait) {
  Play(2);
  loop->RunFrames(20);
  Click("Canvas/TutorialForPerfect/OKButton");
  EXPECT_EQ(Count(Events::Game::PreparePerfectTap), 1);
  // The OK only prepares the exercise; the game itself has not begun.
  EXPECT_EQ(Rules().CurrentGameStatus, GameStatus::StandBy);
  // Takes the place of the ball reaching the point of the tap. No frame runs before the checks, so
  // the prompt and the input layer must come up within this call.
  EventManager::instance().notify(Events::Game::WaitPerfectTap);
  EXPECT_TRUE(Shown(Lessons().PerfectTapText));
  EXPECT_TRUE(Shown(Ui().TopInputLayer));
  EventManager::instance().notify(Events::Ball::OnReleaseConnectedTarget, 5.0f);
  EXPECT_FALSE(Shown(Lessons().PerfectTapText)) << "the prompt goes with the tap it asked for";
}

// A hint in the world would read through the win panel.
TEST_F(Tutorials, AWinTakesTheWorldHintsAway) {
  Play(4);
  // Without this the empty list after the win would prove nothing, as no hint might have been
  // there at all.
  ASSERT_FALSE(ShownPanels().empty());
  EventManager::instance().notify(Events::Game::Win);
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
}

TEST_F(Tutorials, LevelFiveGivesTheSlowDownForFree) {
  Play(5);
  // The gift is there as soon as the level has loaded; the click further down only closes the
  // lesson and is not what grants it.
  EXPECT_TRUE(GameSceneConfig::Instance().PropsStatus[PropsType::Slow]);
  EXPECT_TRUE(Shown(Ui().SlowDownButton));
  EXPECT_EQ(Ui().SlowDownCounterText->text(), "x 3");
  loop->RunFrames(20);
  Click("Canvas/TutorialForSlowDown/OKButton");
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(Lessons().TutorialForSlowDown));
}

// The reminder's pause: the game stands at time scale 0 until the layer is tapped.
TEST_F(Tutorials, TheLineRangeLessonsOkBringsUpTheTopLayerAndItsTapResumes) {
  // Level 3 opens no lesson at its start, so the one below can only come from the event.
  Play(3);
  bool resumed = false;
  // Replaces the action run by the tap. It captures a local by reference, so the tap has to happen
  // inside this test.
  Rules().OnTapTopInputLayerAction = [&resumed] {
    engine::Time::SetTimeScale(1.0f);
    resumed = true;
  };
  EventManager::instance().notify(Events::Game::ShowTutorialForLineRangeDialog);
  // Stopped after the dialog was asked for, so its animation has to run with the game at a
  // standstill.
  engine::Time::SetTimeScale(0.0f);
  EXPECT_TRUE(Shown(Lessons().TutorialForLineRange));
  EXPECT_TRUE(Shown(Ui().UIBlackBg));
  loop->RunFrames(20);  // the dialog's animation runs in real time
  EXPECT_FALSE(eui::EventSystem::ClickAt("Canvas/TopInputLayer")) << "not before the lesson's OK";
  loop->RunFrames(3);
  Click("Canvas/TutorialForLineRange/OKButton");
  // The OK hands over from the lesson to the input layer, but time still stands; only the tap on
  // the layer starts it again.
  EXPECT_TRUE(Shown(Ui().TopInputLayer));
  EXPECT_TRUE(Shown(Ui().FingerAni));
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(Ui().UIBlackBg)) << "faded out although the game stands";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // One tap does two things: it runs the action set above and takes the layer away.
  Click("Canvas/TopInputLayer");
  EXPECT_TRUE(resumed);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(Ui().TopInputLayer));
}

// ---- banners ------------------------------------------------------------------------------------

struct BannerCase {
  int level;
  // Object name below "Canvas/".
  const char* banner;  // nullptr: none
};

class BannerOfLevel : public Tutorials, public ::testing::WithParamInterface<BannerCase> {};

// The banner and its blocker come up with the level, hold it in StandBy and leave together, and
// then the finish event is sent. An ordinary level must show none of this, so its case ends early.
TEST_P(BannerOfLevel, PlaysOnceBehindItsBlockerThenLetsTheLevelBegin) {
  const BannerCase& c = GetParam();
  Play(c.level);
  LevelModeHighlight& banners = Banners();
  if (c.banner == nullptr) {
    EXPECT_FALSE(Shown(banners.InputObstacle));
    // Three seconds, longer than the 150 frames within which a banner has to be gone, so a late
    // finish event would be caught.
    loop->RunFrames(180);
    EXPECT_EQ(Count(Events::Game::LevelModeHighlightFinish), 0);
    return;
  }
  GameObject* banner = engine::ui::EventSystem::FindByPath(std::string("Canvas/") + c.banner);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(Shown(banner));
  EXPECT_TRUE(Shown(banners.InputObstacle));
  // ClickAt returns false here because the press does not reach the button under the blocker.
  EXPECT_FALSE(eui::EventSystem::ClickAt("Canvas/HUD/PauseButton")) << "the blocker takes the taps";
  EXPECT_EQ(Rules().CurrentGameStatus, GameStatus::StandBy);
  loop->RunFrames(150);
  EXPECT_FALSE(Shown(banner));
  EXPECT_FALSE(Shown(banners.InputObstacle));
  EXPECT_EQ(Count(Events::Game::LevelModeHighlightFinish), 1);
  // Two seconds more show that the event does not come again while the level goes on.
  loop->RunFrames(120);
  EXPECT_EQ(Count(Events::Game::LevelModeHighlightFinish), 1) << "once per level start";
}

// The kinds match the table in SetUp; level 3 is the ordinary one, for which no banner may appear.
INSTANTIATE_TEST_SUITE_P(Kinds, BannerOfLevel,
                         ::testing::Values(BannerCase{7, "RewardLevelHighlight"}, BannerCase{8, "BossLevelHighlight"},
                                           BannerCase{14, "KeysLevelHighlight"}, BannerCase{3, nullptr}),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

TEST_F(Tutorials, TheKeyBannerSaysHowManyKeysTheLevelNeeds) {
  // Loaded before Play, so that the scene finds the real text with its "{0}" when it fills the
  // banner.
  GameLanguagesManager::Instance().LanguageConfigs = LanguageConfig(LanguageConfig::ResourcePath, 1).LanguageConfigs;
  Play(14);
  std::string expected = GameLanguagesManager::Instance().GetTextByTextID("level_mode_key_des");
  // Must hold before the replacement below: std::string::replace throws when given npos as its
  // position.
  ASSERT_NE(expected.find("{0}"), std::string::npos) << expected;
  // The 3 is the length of "{0}"; the "3" put in its place is the second number of level 14's
  // "3,3" in SetUp.
  expected.replace(expected.find("{0}"), 3, "3");
  EXPECT_EQ(Banners().DesInKeysLevelHighlight->text(), expected);
}

TEST_F(Tutorials, AChallengeShowsNoLessonAndNoBanner) {
  // Level 1 opens a lesson in level mode, so only the mode can be the reason that none appears
  // here.
  Play(1, GameMode::ChallengeMode);
  loop->RunFrames(10);
  EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
  EXPECT_FALSE(Shown(Banners().InputObstacle));
  EXPECT_EQ(Count(Events::Game::InitTutorials), 0);
}

TEST_F(Tutorials, EveryBannerAndLessonCarriesTheClipsTheCodeFires) {
  // No lesson or banner is up on this level. The objects are inspected as they stand, without
  // playing any of them.
  Play(3);
  std::vector<scenetest::TriggerNeed> needs;
  LevelModeHighlight& banners = Banners();
  for (GameObject* banner : {banners.RewardLevelHighlight, banners.BossLevelHighlight, banners.KeysLevelHighlight}) {
    needs.push_back({banner, "Show", "aniEnd", "ShowLevelContentHighlight"});
  }
  TutorialsManager& t = Lessons();
  for (GameObject* dialog :
       {t.TutorialTextForNewPlayer, t.TutorialForPerfect, t.TutorialForLineRange, t.TutorialForSlowDown}) {
    for (auto& need : scenetest::DialogNeeds(*dialog, "a lesson")) needs.push_back(need);
  }
  // Comparing the joined text with an empty one prints all problems at once when it fails.
  EXPECT_EQ(scenetest::Joined(scenetest::Problems(needs)), "");
}

}  // namespace
}  // namespace assemblytest
