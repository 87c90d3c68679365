// The props selection dialog as the game scene builds it, opened by the level rules from
// level 7 on and driven by clicks on its object paths: its analytics, the first-time
// tutorial, the rows, the shorter dialog, the slow-down for a video and play.
#include <map>
#include <string>
#include <vector>

#include "data/PropsType.h"
#include "engine/ui/RectTransform.h"
#include "level/GameController.h"
#include "scenes/game/PanelFixture.h"
#include "ui/game/PropItem.h"
#include "ui/game/SelectPropsDialog.h"

namespace assemblytest {
namespace {

using engine::GameObject;

// The other paths are built from kDialog during start-up, so it must stay first: globals of one
// file are initialised in the order they are written. Shown returns false for a path that finds no
// object, so after a node is renamed the checks that expect something hidden would still pass.
const std::string kDialog = "Canvas/SelectPropsDialog";
const std::string kGuideUse = kDialog + "/GuideItem/ActiveButton";
const std::string kSlowUse = kDialog + "/SlowItem/ActiveButton";
const std::string kSlowByVideo = kDialog + "/SlowItem/SwitchOff/AdsButton";
const std::string kPlay = kDialog + "/PlayButton";
const std::string kTutorialOK = kDialog + "/Tutorial/OKButton";

class PropsDialog : public PanelScene {
 protected:
  // Level 8 shows the dialog as it starts; the dialog's first frame has passed.
  void Open(bool tutorialSeen = true) {
    // The flag is stored the other way round from the parameter: true means the dialog has not
    // been shown yet. It is written before PlayLevel because the dialog opens while the level
    // starts.
    Data().SetBoolValue(Key::FirstShowSelectPropsDialog, !tutorialSeen);
    PlayLevel(8, 8);
    // Load has emptied the message log after the scene's first three frames, so the log a test
    // reads begins with these fifteen.
    loop->RunFrames(15);  // the show animation
  }
  // Looked up at each call, so it follows a scene load. Do not hold the reference across PlayLevel
  // or Replay.
  static SelectPropsDialog& Dialog() { return *Ui().SelectPropsDialogRef; }
  static float Height() { return Dialog().DialogRect->size().y; }
  static bool On(PropsType type) { return GameSceneConfig::Instance().PropsStatus.at(type); }
  // The props table of the last "Game.RefreshPropsUseStatus".
  std::map<PropsType, bool> LastRefresh() const {
    // Searched from the newest message backwards. The cast needs exactly this map type and throws
    // on another; without such a message the result is an empty map, which equals no table a test
    // expects.
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name == MessageSystemEvents::Game::RefreshPropsUseStatus.str()) {
        return std::any_cast<std::map<PropsType, bool>>(it->payload);
      }
    }
    return {};
  }
  static GameStatus Status() { return engine::FindObjectOfType<GameController>(true)->CurrentGameStatus; }
  // Whether a row shows the prop as on: the on picture alone, no switch control.
  static bool RowShowsOn(const PropItem& row) {
    // This is not the negation of RowShowsOff: a row with a mix of both states, such as both
    // pictures active, fails both helpers.
    return row.SwitchOn->activeSelf() && !row.SwitchOff->activeSelf() && !row.ActiveButton->activeSelf();
  }
  static bool RowShowsOff(const PropItem& row) {
    return !row.SwitchOn->activeSelf() && row.SwitchOff->activeSelf() && row.ActiveButton->activeSelf();
  }
};

TEST_F(PropsDialog, OpensFromLevelSevenOnWithItsThreeAnalyticsEventsInOrder) {
  struct Case {
    int level;
    bool shown;
  };
  // 4 and 7, 8, 20 are common levels; 5 is a reward level (no props) and 6 a boss level
  // before the first props level.
  for (const Case c : {Case{4, false}, Case{7, true}, Case{8, true}, Case{20, true}, Case{5, false}, Case{6, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Data().SetBoolValue(Key::FirstShowSelectPropsDialog, false);
    PlayLevel(c.level, c.level);
    loop->RunFrames(1);
    EXPECT_EQ(Shown(kDialog), c.shown);
    // The common levels are checked in both directions: level 4 must not be in StandBy, while 7, 8
    // and 20 must be. For 5 and 6 only the hidden dialog is checked.
    if (c.level != 5 && c.level != 6) {
      EXPECT_EQ(Status() == GameStatus::StandBy, c.shown) << "the level waits for play";
    }
  }
  Data().SetBoolValue(Key::FirstShowSelectPropsDialog, false);
  PlayLevel(8, 8);
  published.clear();
  // What was sent at the first opening went with the cleared log, so the dialog is hidden and
  // asked for again over the bus to record its events in order.
  Dialog().gameObject().SetActive(false);
  EventManager::instance().notify(MessageSystemEvents::Game::ShowSelectPropsDialog);
  EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"UI_Show_SelectPropsDialog", "UI_Show_GuidanceItem_Unlimited",
                                                         "UI_Show_SlowItem_Unlimited"}));
  EXPECT_TRUE(Shown(kDialog));
}

TEST_F(PropsDialog, BothRowsStartOffWithTheirSwitchControls) {
  Open();
  EXPECT_TRUE(RowShowsOff(*Dialog().GuideItem));
  EXPECT_TRUE(RowShowsOff(*Dialog().SlowItem));
  EXPECT_TRUE(Shown(kSlowByVideo));
  EXPECT_FLOAT_EQ(Height(), Dialog().OriginDialogSize.y);
  EXPECT_FALSE(On(PropsType::Guide));
  EXPECT_FALSE(On(PropsType::Slow));
}

TEST_F(PropsDialog, TheTutorialShowsWithTheFirstDialogEverAndNeverAgain) {
  Open(false);
  EXPECT_TRUE(Dialog().TutorialRef->activeSelf());
  // The flag is already cleared by the showing itself, before OK is clicked.
  EXPECT_FALSE(Data().GetBoolValue(Key::FirstShowSelectPropsDialog));
  // ClickAt is called directly because the click has to be refused; the Click helper would fail
  // the test on that.
  EXPECT_FALSE(engine::ui::EventSystem::ClickAt(kGuideUse)) << "the tutorial covers the dialog";
  loop->RunFrames(3);
  EXPECT_FALSE(On(PropsType::Guide));
  EXPECT_TRUE(Dialog().TutorialRef->activeSelf());
  Click(kTutorialOK);
  EXPECT_FALSE(Dialog().TutorialRef->activeSelf());
  Click(kPlay);
  EXPECT_EQ(Count(MessageSystemEvents::Game::OnClickPlayInSelectPropsDialog.str()), 1);

  // PlayLevel is used instead of Open, which would write the flag itself and hide whether the
  // first showing had cleared it.
  PlayLevel(9, 9);  // the next level: flag as the first dialog left it
  loop->RunFrames(15);
  EXPECT_TRUE(Shown(kDialog));
  EXPECT_FALSE(Dialog().TutorialRef->activeSelf());
}

struct ChooseCase {
  const char* name;
  // Points to one of the path constants above, which live as long as the program.
  const std::string* control;
  PropsType type;
  const char* analytics;
};

// GoogleTest finds this by argument type, so it must stay in ChooseCase's namespace. Without it a
// failure would print the struct's raw bytes, pointers included.
void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class ChooseProp : public PropsDialog, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseProp, SwitchesThePropOnAndTellsTheGame) {
  const ChooseCase& c = GetParam();
  Open();
  Click(*c.control);
  // The whole list is compared, so a second event from the same click fails as well.
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{c.analytics});
  EXPECT_TRUE(On(c.type));
  const PropsType other = c.type == PropsType::Guide ? PropsType::Slow : PropsType::Guide;
  EXPECT_FALSE(On(other));
  const std::map<PropsType, bool> sent = LastRefresh();
  // The message carries the state of both props, not just the changed one: choosing Guide sends
  // Guide true and Slow false.
  EXPECT_EQ(sent, (std::map<PropsType, bool>{{c.type, true}, {other, false}}));
  const PropItem& row = c.type == PropsType::Guide ? *Dialog().GuideItem : *Dialog().SlowItem;
  const PropItem& otherRow = c.type == PropsType::Guide ? *Dialog().SlowItem : *Dialog().GuideItem;
  EXPECT_TRUE(RowShowsOn(row));
  EXPECT_TRUE(RowShowsOff(otherRow));
  EXPECT_FLOAT_EQ(Height(), Dialog().OriginDialogSize.y) << "one row still has its control";
  EXPECT_EQ(Ui().SlowDownButton->activeSelf(), c.type == PropsType::Slow) << "the HUD follows the table";
  EXPECT_FALSE(engine::ui::EventSystem::ClickAt(*c.control)) << "a prop is never switched off again";
}

// The last argument names each instance after its case, as in
// Rows/ChooseProp.SwitchesThePropOnAndTellsTheGame/Guide. Names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ChooseProp,
                         ::testing::Values(ChooseCase{"Guide", &kGuideUse, PropsType::Guide, "UseProps_Guide"},
                                           ChooseCase{"Slow", &kSlowUse, PropsType::Slow, "UseProps_Slow"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PropsDialog, AnyOtherPropNameDoesNothing) {
  Open();
  // No frame runs between this and the check, so the log can hold only what ChooseProps sends
  // itself. The names "guide" and "Guide " show that case and a trailing space count.
  published.clear();
  for (const char* name : {"guide", "Fast", "", "Guide "}) Dialog().ChooseProps(name);
  EXPECT_TRUE(published.empty());
  EXPECT_FALSE(On(PropsType::Guide));
}

TEST_F(PropsDialog, WithBothPropsOnTheDialogIsAHundredUnitsShorterAndPlayStillInside) {
  Open();
  const float origin = Height();
  EXPECT_FLOAT_EQ(origin, Dialog().OriginDialogSize.y);
  Click(kGuideUse);
  Click(kSlowUse);
  EXPECT_FLOAT_EQ(Height(), origin - 100.0f);
  // The shadow and the card follow, and play moves up with the bottom edge.
  const GameObject* shadow = Dialog().gameObject().FindChild("Shadow");
  ASSERT_NE(shadow, nullptr);
  // The shadow stands 96 units taller than the dialog, so with both props on it ends up 4 units
  // below the dialog's original height.
  EXPECT_FLOAT_EQ(shadow->GetComponent<engine::ui::RectTransform>()->size().y, origin - 100.0f + 96.0f);
  const engine::ui::UIRect dialog = Dialog().DialogRect->ScreenRect();
  const engine::ui::UIRect play =
      engine::ui::EventSystem::FindByPath(kPlay)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_GE(play.y, dialog.y);
  EXPECT_LE(play.yMax(), dialog.yMax());
  Click(kPlay);
  EXPECT_EQ(Count(MessageSystemEvents::Game::OnClickPlayInSelectPropsDialog.str()), 1);
}

TEST_F(PropsDialog, TheSlowDownCanBeHadForAVideo) {
  Open();
  Click(kSlowByVideo);
  // Stops the test here if no request was made, since FinishVideo takes its callback from that
  // request.
  ASSERT_EQ(VideoRequests(), 1);
  EXPECT_FALSE(On(PropsType::Slow)) << "nothing before the video is watched";
  FinishVideo();
  // The video route reports its own event, not the "UseProps_Slow" of the plain switch.
  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"UsePropsByAd_Slow"});
  EXPECT_TRUE(On(PropsType::Slow));
  EXPECT_TRUE(RowShowsOn(*Dialog().SlowItem));
  EXPECT_FALSE(Shown(kSlowByVideo)) << "the video control goes with the switch";
  EXPECT_TRUE(Ui().SlowDownButton->activeSelf());
}

TEST_F(PropsDialog, WithoutAReadyVideoTheSlowDownStaysOff) {
  Open();
  // Switched off only after the dialog is open, so the click must go by the state at that moment.
  // The control stays visible even then.
  HeartBeatStatus::Instance().IsRADValid = false;
  Click(kSlowByVideo);
  EXPECT_EQ(VideoRequests(), 0);
  EXPECT_FALSE(On(PropsType::Slow));
  EXPECT_TRUE(Shown(kSlowByVideo));
}

TEST_F(PropsDialog, PlayWithNothingChosenStartsTheLevelWithBothPropsOff) {
  Open();
  EXPECT_EQ(Status(), GameStatus::StandBy);
  Click(kPlay);
  EXPECT_EQ(Count(MessageSystemEvents::Game::OnClickPlayInSelectPropsDialog.str()), 1);
  // Click has run three frames by now: the level is already playing, while the dialog gets twenty
  // more to finish hiding.
  EXPECT_EQ(Status(), GameStatus::Playing);
  EXPECT_FALSE(On(PropsType::Guide));
  EXPECT_FALSE(On(PropsType::Slow));
  EXPECT_FALSE(Ui().SlowDownButton->activeSelf());
  loop->RunFrames(20);
  EXPECT_FALSE(Shown(kDialog)) << "hidden after its animation";
  EXPECT_GT(Count(MessageSystemEvents::Game::UpdateUsedTime.str()), 0) << "the level plays";
}

// Every start of the scene clears the choice: a replay as well as the next level.
TEST_F(PropsDialog, AReplayStartsWithBothPropsOffAgain) {
  Open();
  Click(kGuideUse);
  Click(kPlay);
  // Makes sure the prop really was on before the replay; otherwise finding it off afterwards would
  // prove nothing.
  ASSERT_TRUE(On(PropsType::Guide));
  Ui().Replay("");
  loop->RunFrames(15);
  EXPECT_FALSE(On(PropsType::Guide));
  EXPECT_TRUE(RowShowsOff(*Dialog().GuideItem));
}

}  // namespace
}  // namespace assemblytest
