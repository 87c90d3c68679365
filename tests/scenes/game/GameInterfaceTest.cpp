// The game scene's interface as the scene builds it: every trigger the code fires has its clip
// and mark (boot and game: dialogs, the chest's "Open", the level banners), the HUD is wired, and the pause dialog is
// tapped through with the game at time scale 0, by scripted clicks on object paths.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "level/GameController.h"
#include "level/LevelModeHighlight.h"
#include "level/assembly/AssemblyFixture.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/support/AnimatorTriggerCheck.h"
#include "ui/game/GameChest.h"
#include "ui/game/GameUIController.h"
#include "ui/game/ToastCanvas.h"

namespace assemblytest {
namespace {

using engine::GameObject;
using Events = MessageSystemEvents;
namespace eui = engine::ui;

// These tests load the real game or boot scene, run a few frames and then inspect the objects it
// built or click them by their paths. SetUp registers the game scene and writes the one map part
// it needs; LoadGame fills the shared GameSceneConfig, loads the scene and lets it settle. Ui
// looks the controller up in the loaded scene, so it is only usable after LoadGame. Clicks go
// through the event system, which refuses a hidden or covered target, so they also check what lies
// on top.
class GameInterface : public AssemblyTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and, in TearDown, taken down last, so the steps in between
    // work within its environment.
    AssemblyTest::SetUp();
    engine::Screen::SetSize(450, 975);
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    GameScene::Register();
    // Both configs in LoadGame name this part, so the id must stay the same in all three places.
    WritePart("h8", 8, json::array({NodeAt(1, 0.0, 0.9, 8)}));
  }
  void TearDown() override {
    eui::EventSystem::Reset();
    // The screen size is global, so the reference size is put back for the tests that follow.
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
  }
  void LoadGame(GameMode mode) {
    // The config is a singleton that outlives a test. Both level configs are replaced whole before
    // their fields are set, so nothing from an earlier load remains, and all of it is in place
    // before LoadScene.
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = mode;
    config.LevelIndex = 3;
    config.LevelConfig = {};
    config.LevelConfig.MapPartIDs = {"h8"};
    config.ChallengeLevelConfig = {};
    config.ChallengeLevelConfig.LevelIndex = "1";
    config.ChallengeLevelConfig.MapPartIDs = {"h8"};
    engine::SceneManager::LoadScene(GameScene::kName);
    loop->RunFrames(3);
  }
  static GameUIController& Ui() { return *engine::FindObjectOfType<GameUIController>(true); }
  // A scripted click, then the frames a finger's press and release take.
  void Click(const char* path) {
    // A refused click is recorded as a failure, but the test goes on, so later checks still
    // report.
    EXPECT_TRUE(eui::EventSystem::ClickAt(path)) << path << " is hidden or covered";
    loop->RunFrames(3);
  }
};

TEST_F(GameInterface, EveryTriggerTheGameSceneFiresHasItsClipAndMark) {
  LoadGame(GameMode::LevelMode);
  GameUIController& ui = Ui();
  // Each entry names an object, the trigger fired on it, the mark expected in the clip and the
  // code that fires it. A new trigger in the scene needs an entry here to be covered.
  std::vector<scenetest::TriggerNeed> needs = scenetest::SharedNeeds();
  needs.push_back({ui.UIBlackBg, "FadeIn", "", "SetUIBlackBgVisiable"});
  needs.push_back({ui.UIBlackBg, "FadeOut", "aniBegin", "SetUIBlackBgVisiable"});
  needs.push_back({ui.SlowDownButton, "Show", "", "CollectSlowDown"});
  needs.push_back({ui.SlowDownButton, "Hide", "aniBegin", "the slow-down's last use"});
  for (auto& need : scenetest::DialogNeeds(*ui.PauseDialog, "SetPause")) needs.push_back(need);
  // Named here as well as found as dialogs, so a dialog that lost its component still fails.
  ASSERT_NE(ui.NewSkinDialog, nullptr);
  for (auto& need : scenetest::DialogNeeds(ui.NewSkinDialog->gameObject(), "OnClickContinueInWinPanel"))
    needs.push_back(need);
  ASSERT_NE(ui.EvaluationDialogRef, nullptr);
  for (auto& need : scenetest::DialogNeeds(ui.EvaluationDialogRef->gameObject(), "EvaluationDialog.Submit"))
    needs.push_back(need);
  ASSERT_NE(ui.GameChestRef, nullptr);
  // A chest without its animator is passed on as a null object, so it is not dereferenced here.
  needs.push_back({ui.GameChestRef->ChestAnic != nullptr ? &ui.GameChestRef->ChestAnic->gameObject() : nullptr, "Open",
                   "aniEnd", "GameChest after its video"});
  auto* highlight = engine::FindObjectOfType<LevelModeHighlight>(true);
  ASSERT_NE(highlight, nullptr);
  for (GameObject* banner :
       {highlight->RewardLevelHighlight, highlight->BossLevelHighlight, highlight->KeysLevelHighlight}) {
    needs.push_back({banner, "Show", "aniEnd", "LevelModeHighlight"});
  }
  // An empty or short list could pass the next check without proving much. The entries written out
  // here come to eight (four for the fade and the slow-down, one for the chest, three for the
  // banners), so at least three more must come from the shared and dialog needs.
  EXPECT_GT(needs.size(), 10u) << "the scene's dialogs and buttons were found";
  // Comparing the joined text with an empty string makes a failure print every problem at once.
  EXPECT_EQ(scenetest::Joined(scenetest::Problems(needs)), "");
}

TEST_F(GameInterface, TheBootsCrossSceneObjectsCarryTheirClips) {
  // An empty scene stands in as the boot's successor, so the boot can be tested without loading
  // the game.
  engine::SceneManager::Register("Test.AfterBoot", [] {});
  BootScene::Register("Test.AfterBoot", true);
  engine::SceneManager::LoadScene(BootScene::kName);
  loop->RunFrames(3);
  ASSERT_NE(ToastCanvas::Instance, nullptr) << "the boot builds the toast";
  // The toast has to be marked as kept, or it would go away with the boot scene when the next one
  // loads.
  EXPECT_TRUE(ToastCanvas::Instance->gameObject().isKept());
  EXPECT_EQ(scenetest::Joined(scenetest::Problems(scenetest::SharedNeeds())), "");
}

TEST_F(GameInterface, TheHudIsWiredAndTheGameSceneMakesNoToastOfItsOwn) {
  LoadGame(GameMode::LevelMode);
  GameUIController& ui = Ui();
  // The fields have unrelated types, so they are compared as plain pointers in one list. The loop
  // carries on after a null one.
  for (const void* field : std::vector<const void*>{
           ui.LevelTitle, ui.ProgressHighlight, ui.BallHightRef, ui.PauseButton, ui.PauseDialog, ui.UIBlackBg,
           ui.FingerAni, ui.TopInputLayer, ui.BeginingMessage, ui.SlowDownButton, ui.SlowDownButtonMask,
           ui.SlowDownCounterText, ui.CollectedKeysLable, ui.CoinLableInStatusBar, ui.SkipButton}) {
    EXPECT_NE(field, nullptr);
  }
  EXPECT_FALSE(ui.CoinsTexts.empty());
  EXPECT_FALSE(ui.UsedTimeText.empty());
  // This holds because the game scene is loaded directly here, without the boot before it.
  EXPECT_EQ(engine::FindObjectsOfType<ToastCanvas>(true).size(), 0u) << "only the boot builds the toast";
  // The expected title is built from the text table, so the check does not depend on the language;
  // the 3 is the LevelIndex set in LoadGame.
  EXPECT_EQ(ui.LevelTitle->text(), GameLanguagesManager::Instance().GetTextByTextID("level") + " 3");
}

TEST_F(GameInterface, ThePauseAtTimeScaleZeroIsTappedThroughByScriptedClicks) {
  LoadGame(GameMode::LevelMode);
  GameUIController& ui = Ui();
  Click("Canvas/HUD/PauseButton");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(ui.PauseDialog->activeInHierarchy());
  EXPECT_TRUE(ui.UIBlackBg->activeInHierarchy());
  loop->RunFrames(20);  // the dialog's animation runs in real time although the game stands
  // ClickAt is called directly because refusal is the expected result, while the Click helper
  // would count it as a failure.
  EXPECT_FALSE(eui::EventSystem::ClickAt("Canvas/HUD/PauseButton")) << "the dialog covers the HUD";
  // If the covered button had reacted after all, these frames would give it time to change the
  // time scale.
  loop->RunFrames(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  Click("Canvas/PauseDialog/ResumeButton");
  // Time runs again within the three frames of the click, before the dialog has finished hiding;
  // its disappearance is checked 20 frames later.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  loop->RunFrames(20);
  EXPECT_FALSE(ui.PauseDialog->activeInHierarchy()) << "hidden after its hide animation";
  EXPECT_FALSE(ui.UIBlackBg->activeInHierarchy());
}

// The layer's tap reaches the HUD first (it hides the layer) and then the rules, so a rule
// that waits for another tap gets the layer back.
TEST_F(GameInterface, TheTopInputLayersTapHidesItAndThenReachesTheRules) {
  LoadGame(GameMode::LevelMode);
  GameController& rules = *engine::FindObjectOfType<GameController>(true);
  int taps = 0;
  // The first handler asks for the layer again and then swaps itself for one that only counts, so
  // the second tap leaves the layer hidden. Nothing captured is used after the swap.
  rules.OnTapTopInputLayerAction = [&taps, &rules] {
    ++taps;
    EventManager::instance().notify(Events::Game::ShowTopInputLayer);
    rules.OnTapTopInputLayerAction = [&taps] { ++taps; };
  };
  EventManager::instance().notify(Events::Game::ShowTopInputLayer);
  loop->RunFrames(1);
  Click("Canvas/TopInputLayer");
  EXPECT_EQ(taps, 1);
  // If the rules ran before the HUD, the layer would be shown again and then hidden by the same
  // tap, and this check would fail.
  EXPECT_TRUE(Ui().TopInputLayer->activeSelf()) << "asked for again while the tap was handled";
  Click("Canvas/TopInputLayer");
  // A count of two shows that the second tap reached the replacement handler, and reached it once.
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(Ui().TopInputLayer->activeSelf());
}

}  // namespace
}  // namespace assemblytest
