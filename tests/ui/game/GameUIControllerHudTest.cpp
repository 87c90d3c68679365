// The HUD of GameUIController on a small hand-built interface: the slow-down button's states
// in real time, the key counter, the message box, the two modes' set-up and the top input
// layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AniEvent.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/PropsType.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIAnimations.h"
#include "gameplay/Ball.h"
#include "level/GameController.h"
#include "support/EngineReset.h"
#include "ui/game/GameUIController.h"

namespace {

using engine::GameObject;
using Events = MessageSystemEvents;
namespace eui = engine::ui;

// Runs a real GameUIController over bare scene objects and reads back what its labels and objects
// show. A test puts its config and stored data in place first, calls Build, then publishes events
// or calls the controller's handlers directly. For the slow-down, the controller's published
// status comes back through the observer, which records it and changes the time scale, while the
// frame loop moves real time on. Objects made by Build are reached through the fixture's pointers,
// which follow the newest interface.
class Hud : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    engine::PlayerPrefs::OpenInMemory();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    // The observer sees each published event by name and lets all but the slow-down status pass.
    // It captures the fixture, so TearDown has to take it off before the fixture goes.
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      if (name != Events::Game::SetSlowDownStatus.str()) return;
      const bool on = EventMessage::ParamOf<bool>(msg);
      slowStatus.push_back(on);
      // What the level rules do with it: slow motion, which the button's timers must ignore.
      engine::Time::SetTimeScale(on ? 0.15f : 1.0f);
    });
    // The starting point is level mode, level 4 and an empty level config. A test that needs other
    // values sets them before Build, whose frame runs Start; changed later, they would miss the
    // set-up.
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = 4;
    config.LevelConfig = {};
  }
  void TearDown() override {
    // Removed first, so that nothing published during the reset can reach this fixture or change
    // the time scale again.
    EventManager::instance().SetPublishObserver(nullptr);
    testsupport::ResetEngine();
    engine::PlayerPrefs::Close();
  }

  // Makes a child object with a label on it. The scene owns the label; callers only keep its
  // address.
  static eui::Label& LabelOn(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.transform()).AddComponent<eui::Label>();
  }

  // The HUD's objects, wired as the scene builder wires them (and by `more`), then one frame
  // (Start).
  void Build(const std::function<void(GameObject& root)>& more = {}) {
    {
      // All wiring happens inside this block, which closes before the frame below, so Start finds
      // the references already set.
      engine::BuildScope scope;
      GameObject& root = GameObject::Create("Canvas");
      ui = &GameObject::Create("GameUI").AddComponent<GameUIController>();
      ui->LevelTitle = &LabelOn(root, "Title");
      coinPill = &GameObject::Create("CoinCounter", &root.transform());
      // The lists get a null slot on purpose, here at the end and in ChallengeModeUIObjs at the
      // front, so the controller also runs with unfilled entries in either place.
      ui->CoinsTexts = {&LabelOn(*coinPill, "Coins"), nullptr};
      ui->CoinCounter = coinPill;
      keys = &GameObject::Create("Keys", &root.transform());
      ui->CollectedKeysLable = keys;
      ui->CollectedKeysCountText = &LabelOn(*keys, "Text");
      // Starts hidden, like the reward counter, the message box, the input layer and the button,
      // so a test that finds one of them shown knows the controller did it.
      keys->SetActive(false);
      rewardCoins = &GameObject::Create("RewardCoins", &root.transform());
      ui->CoinLableInStatusBar = rewardCoins;
      ui->CoinLableInStatusBarText = &LabelOn(*rewardCoins, "Text");
      ui->CoinsOfThisLevelText = &LabelOn(*rewardCoins, "ThisLevel");
      rewardCoins->SetActive(false);
      box = &GameObject::Create("MessageBox", &root.transform());
      ui->BeginingMessage = &LabelOn(*box, "Text");
      box->SetActive(false);
      levelOnly = &GameObject::Create("LevelOnly", &root.transform());
      challengeOnly = &GameObject::Create("ChallengeOnly", &root.transform());
      ui->LevelModeUIObjs = {levelOnly, nullptr};
      ui->ChallengeModeUIObjs = {nullptr, challengeOnly};
      layer = &GameObject::Create("TopInputLayer", &root.transform());
      layer->SetActive(false);
      ui->TopInputLayer = layer;
      button = &GameObject::Create("SlowDownButton", &root.transform());
      button->AddComponent<eui::Image>();
      // The button leaves through an animation and not at once, so tests that expect it hidden
      // must let some frames pass after the last slow-down.
      eui::UIAnimations::AddDialogAnimator(*button);
      button->AddComponent<AniEvent>();
      GameObject& maskObject = GameObject::Create("Mask", &button->transform());
      mask = &maskObject.AddComponent<eui::Image>();
      maskObject.SetActive(false);
      ui->SlowDownButtonMask = mask;
      ui->SlowDownCounterText = &LabelOn(*button, "Counter");
      ui->SlowDownButton = button;
      button->SetActive(false);
      // Runs last, still inside the scope and with ui already set, so a test can wire further
      // fields before Start reads them.
      if (more) more(root);
    }
    loop->Frame();
  }

  // Counts 60 frames to a second and rounds to the nearest frame: 2.9 s gives 174 frames and 0.15
  // s gives 9. The time scale plays no part in the count.
  void RealSeconds(float seconds) { loop->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // One use of the button: the 3 s slow-down, then its 1 s recovery (and a little more).
  void UseSlowDown() {
    ui->BecomeSlow();
    // 183 frames, three more than the 180 of the slow-down, so the check does not hang on the
    // exact frame where it ends. After the last use the second wait covers the hide animation
    // instead of a recovery.
    RealSeconds(3.05f);
    RealSeconds(1.05f);
  }
  std::string CounterText() const { return ui->SlowDownCounterText->text(); }
  // Asks the mask's own object only, so the answer does not depend on whether the button above it
  // is shown.
  bool MaskShown() const { return mask->gameObject().activeSelf(); }

  std::unique_ptr<engine::MainLoop> loop;
  // Plain pointers into the scene, null until Build and set anew by each further call. The fixture
  // frees none of them; after an engine reset they are stale until the next Build.
  GameUIController* ui = nullptr;
  GameObject* keys = nullptr;
  GameObject* rewardCoins = nullptr;
  GameObject* coinPill = nullptr;
  GameObject* box = nullptr;
  GameObject* levelOnly = nullptr;
  GameObject* challengeOnly = nullptr;
  GameObject* layer = nullptr;
  GameObject* button = nullptr;
  eui::Image* mask = nullptr;
  // The slow-down statuses in the order they were published, true for a start and false for an
  // end.
  std::vector<bool> slowStatus;
};

using State = GameUIController::SlowDownState;

TEST_F(Hud, PropsWithSlowDownShowTheButtonWithThreeUses) {
  Build();
  // The map holds both props, so the button must follow the value stored for Slow and not the mere
  // presence of an entry.
  Publish(Events::Game::RefreshPropsUseStatus,
          std::map<PropsType, bool>{{PropsType::Guide, true}, {PropsType::Slow, false}});
  EXPECT_FALSE(button->activeSelf()) << "the guidance line alone shows no button";
  Publish(Events::Game::RefreshPropsUseStatus,
          std::map<PropsType, bool>{{PropsType::Guide, false}, {PropsType::Slow, true}});
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(CounterText(), "x 3");
  EXPECT_EQ(ui->slowDownState(), State::Ready);
}

TEST_F(Hud, ThreeUsesEachLastThreeRealSecondsAndEndHidden) {
  Build();
  Publish(Events::Game::RefreshPropsUseStatus, std::map<PropsType, bool>{{PropsType::Slow, true}});
  for (int use = 1; use <= 3; ++use) {
    SCOPED_TRACE("use " + std::to_string(use));
    ui->BecomeSlow();
    EXPECT_EQ(CounterText(), "x " + std::to_string(3 - use));
    EXPECT_TRUE(MaskShown()) << "the mask takes taps while the slow-down runs";
    RealSeconds(2.9f);  // at time scale 0.15 this is less than half a second of game time
    EXPECT_EQ(ui->slowDownState(), State::Slowing);
    // The mask fills with the elapsed share of the 3 s: after 2.9 s about 0.967. The tolerance of
    // 0.02 is 0.06 s, between three and four frames.
    EXPECT_NEAR(mask->fillAmount(), 2.9f / 3.0f, 0.02f);
    // Brings the total to 3.05 s, just past the end. The controller has then published false, and
    // the observer has put the time scale back to 1.
    RealSeconds(0.15f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "normal speed after 3 s of real time";
    // Only the first two uses lead to a recovery and back to Ready. The third leaves the counter
    // at 0 and goes on to hide the button, which the lines after the loop check.
    if (use < 3) {
      EXPECT_EQ(ui->slowDownState(), State::Recovering);
      RealSeconds(1.05f);
      EXPECT_FALSE(MaskShown());
      EXPECT_EQ(ui->slowDownState(), State::Ready);
    }
  }
  // One start and one end for each of the three uses; the recovery publishes no status of its own.
  EXPECT_EQ(slowStatus, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_TRUE(button->activeSelf()) << "hidden only when its hide animation has ended";
  RealSeconds(0.3f);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(ui->slowDownState(), State::Hidden);
}

TEST_F(Hud, ASecondPickupBeforeTheFirstIsUsedChangesNothing) {
  Build();
  Publish(Events::Game::CollectSlowDown);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(ui->SlowDownValid);
  // Hidden by hand, so that a second pickup which showed the button again would be noticed.
  button->SetActive(false);
  Publish(Events::Game::CollectSlowDown);
  EXPECT_FALSE(button->activeSelf()) << "the second pickup is ignored";
  EXPECT_EQ(ui->SlowDownCounter, 3) << "pickups do not touch the counter";
}

TEST_F(Hud, APickupAfterTheLastUseShowsTheButtonAndTheCounterGoesBelowZero) {
  Build();
  Publish(Events::Game::RefreshPropsUseStatus, std::map<PropsType, bool>{{PropsType::Slow, true}});
  // Uses up the counter from 3 to 0. Each round lasts 4.1 s, which after the third is also long
  // enough for the button to hide.
  for (int use = 0; use < 3; ++use) UseSlowDown();
  ASSERT_FALSE(button->activeSelf());
  Publish(Events::Game::CollectSlowDown);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(MaskShown());
  // The pickup left the counter at 0, so this use takes it to -1. It counts as a last use too: 3 s
  // of slow-down and 0.3 s for the hide animation, with no recovery.
  ui->BecomeSlow();
  EXPECT_EQ(CounterText(), "x -1");
  RealSeconds(3.3f);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_FALSE(ui->SlowDownValid);
}

TEST_F(Hud, KeyLevelCountsKeysAgainstItsExtraData) {
  // Mode "3" brings up the key counter and ExtraData gives the total after the slash. Both are
  // strings that happen to hold the same digit here, but they are separate settings.
  GameSceneConfig::Instance().LevelConfig.Mode = "3";
  GameSceneConfig::Instance().LevelConfig.ExtraData = "3";
  Build();
  EXPECT_TRUE(keys->activeSelf());
  EXPECT_EQ(ui->CollectedKeysCountText->text(), "0 / 3");
  Publish(Events::Game::UpdateCollectedKeys, 1);
  EXPECT_EQ(ui->CollectedKeysCountText->text(), "1 / 3");
  EXPECT_FALSE(rewardCoins->activeSelf());
}

TEST_F(Hud, RewardLevelCountsPickedUpCoinsOnTopOfTheStoredOnesWithoutStoringThem) {
  // Stored before Build, so the labels start from 40. Two pickups then make 42 on the total and +2
  // on the level's share, while the stored number must still be 40 at the end.
  GameDataManager::Instance().SetIntValue(GameDataManager::DataKey::Coins, 40);
  GameSceneConfig::Instance().LevelConfig.Mode = "1";
  Build();
  EXPECT_TRUE(rewardCoins->activeSelf());
  EXPECT_FALSE(coinPill->activeSelf()) << "one coin counter, not two";
  EXPECT_EQ(ui->CoinLableInStatusBarText->text(), "40");
  EXPECT_EQ(ui->CoinsOfThisLevelText->text(), "+0");
  // This label sits in the hidden pill and still gets the stored number.
  EXPECT_EQ(ui->CoinsTexts[0]->text(), "40");
  Publish(Events::Game::CollectCoinInLevel);
  Publish(Events::Game::CollectCoinInLevel);
  EXPECT_EQ(ui->CoinLableInStatusBarText->text(), "42");
  EXPECT_EQ(ui->CoinsOfThisLevelText->text(), "+2") << "the level's own share, beside the total";
  EXPECT_EQ(GameDataManager::Instance().GetIntValue(GameDataManager::DataKey::Coins), 40);
}

TEST_F(Hud, TheHeightBesideTheBarCarriesItsUnitAndNeverGoesDown) {
  Build();
  ui->BallHightRef = &LabelOn(*levelOnly, "Height");
  Ball& ball = GameObject::Create("Ball").AddComponent<Ball>();
  // The heights rise and then fall: 5.2 is the highest and shows as "5 m", and the later 1.0 must
  // not bring the text down.
  for (const float y : {2.7f, 5.2f, 1.0f}) {
    ball.transform().SetPosition({0.0f, y});
    Publish(Events::Ball::UpdatePosition, &ball);
  }
  EXPECT_EQ(ui->BallHightRef->text(), "5 m");
}

TEST_F(Hud, AnEmptyBeginningMessageHidesTheBox) {
  Build();
  Publish(Events::Game::SetBeginingMessage, std::string("Tap to throw"));
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(ui->BeginingMessage->text(), "Tap to throw");
  Publish(Events::Game::SetBeginingMessage, std::string());
  EXPECT_FALSE(box->activeSelf());
}

// The level-1 lesson's box shows only while its message applies: it goes when the ball lets
// go or misses, at a fall, a restart and a win, and while a panel (the dimming) lies over it.
TEST_F(Hud, TheMessageBoxShowsOnlyWhileItsMessageApplies) {
  // Pointers to the event names, so one loop can go through events whose payload types differ.
  const EventName* ends[] = {
      &Events::Ball::OnReleaseConnectedTarget, &Events::Ball::TooFar,     &Events::Game::Win, &Events::Game::Fail,
      &Events::Game::ContinueDirectly,         &Events::Game::ResetCamera};
  for (const EventName* end : ends) {
    SCOPED_TRACE(std::string(end->str()));
    // There is no engine reset between the rounds, so every round adds a new interface, and ui and
    // box refer to the newest one.
    Build();
    Publish(Events::Game::SetBeginingMessage, std::string("Tap to let go"));
    loop->Frame();
    EXPECT_TRUE(box->activeSelf());
    EventManager::instance().notify(*end);  // by name: the payloads differ and none is read
    loop->Frame();
    EXPECT_FALSE(box->activeSelf());
  }
}

TEST_F(Hud, ThePanelDimmingHidesTheMessageBoxUntilItGoes) {
  Build();
  GameObject& dim = GameObject::Create("UIBlackBg");
  // The dimming object is active from its creation, so the message arrives while a panel already
  // lies over the box.
  ui->UIBlackBg = &dim;
  Publish(Events::Game::SetBeginingMessage, std::string("Tap to let go"));
  loop->Frame();
  EXPECT_FALSE(box->activeSelf());  // a lesson dialog is open
  dim.SetActive(false);
  // The box follows the dimming once a frame, so each change needs a frame before its check. It
  // comes back here without a new event, which means the message was kept while hidden.
  loop->Frame();
  EXPECT_TRUE(box->activeSelf());
  dim.SetActive(true);  // the pause dialog
  loop->Frame();
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(Hud, EachModeHidesTheOthersObjects) {
  struct Case {
    GameMode mode;
    bool levelShown;
    bool challengeShown;
    std::string title;
  };
  // The expected titles are copied into the cases before the loop, so the resets inside it cannot
  // change them. The 4 is the level index from SetUp.
  auto& texts = GameLanguagesManager::Instance();
  const std::vector<Case> cases{
      {GameMode::LevelMode, true, false, texts.GetTextByTextID("level") + " 4"},
      {GameMode::ChallengeMode, false, true, texts.GetTextByTextID("challenge")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    testsupport::ResetEngine();
    GameSceneConfig::Instance().Mode = c.mode;
    GameSceneConfig::Instance().LevelConfig.Mode = "3";  // a key level: challenges still show no keys
    Build();
    EXPECT_EQ(levelOnly->activeSelf(), c.levelShown);
    EXPECT_EQ(challengeOnly->activeSelf(), c.challengeShown);
    EXPECT_EQ(ui->LevelTitle->text(), c.title);
    // With a key level configured in both rounds, the key counter is expected exactly where the
    // level objects are, so levelShown serves for both.
    EXPECT_EQ(keys->activeSelf(), c.levelShown);
    EXPECT_FALSE(rewardCoins->activeSelf());
  }
}

// The number beside the title, and the best time to beat under the clock only while there
// is one (a damaged stored value is none).
TEST_F(Hud, AChallengeShowsItsNumberAndItsBestTimeWhenItHasOne) {
  struct Case {
    const char* stored;  // nullptr: never finished
    bool shown;
    std::string best;
  };
  const std::string word = GameLanguagesManager::Instance().GetTextByTextID("best_time");
  const std::vector<Case> cases{
      {nullptr, false, ""}, {"12.3", true, word + " 12.30s"}, {"-1.00", false, ""}, {"nan", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
    testsupport::ResetEngine();
    // Reopening the store drops the time saved by the case before; otherwise the 12.3 could still
    // be there for a later one.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::OpenInMemory();
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::ChallengeMode;
    config.ChallengeLevelConfig.LevelIndex = "7";
    // The stored key ends in the challenge's number, the same "7" that the config holds. It is
    // written before Build so that Start can find it: "12.3" then shows as "12.30s".
    if (c.stored != nullptr) GameDataManager::Instance().SetStringValue("GameDataManager.ChallengeBestPre-7", c.stored);
    eui::Label* number = nullptr;
    eui::Label* best = nullptr;
    GameObject* bestBox = nullptr;
    // The extra labels are wired through the callback because number and best time are filled in
    // during Build's frame.
    Build([&](GameObject& root) {
      number = &LabelOn(root, "ChallengeNumber");
      ui->ChallengeNumberTexts = {nullptr, number};
      bestBox = ui->BestTimeInHudBox = &GameObject::Create("BestTime", &root.transform());
      best = ui->BestTimeInHud = &LabelOn(*bestBox, "Text");
      bestBox->SetActive(false);
    });
    EXPECT_EQ(number->text(), "7");
    EXPECT_EQ(bestBox->activeSelf(), c.shown);
    EXPECT_TRUE(best->gameObject().activeSelf()) << "the box hides, not the label in it";
    if (c.shown) {
      EXPECT_EQ(best->text(), c.best);
    }
  }
}

TEST_F(Hud, UsedTimeShowsTwoDecimalsAndSeconds) {
  Build();
  // Borrows the title label as the clock, after an empty slot; 12.3 must come out padded to two
  // decimals.
  ui->UsedTimeText = {nullptr, ui->LevelTitle};
  Publish(Events::Game::UpdateUsedTime, 12.3f);
  EXPECT_EQ(ui->LevelTitle->text(), "12.30s");
  EXPECT_FLOAT_EQ(ui->UsedTime, 12.3f);
}

// The HUD only shows and hides the layer; the scene passes its tap on to the rules.
TEST_F(Hud, TheTopInputLayerShowsForEitherPauseAndHidesWhenTapped) {
  Build();
  // Two different events show the same layer. The tap between them hides it again, so the second
  // check cannot pass on what the first event did.
  Publish(Events::Game::WaitPerfectTap);
  EXPECT_TRUE(layer->activeSelf());
  ui->OnTapTopInputLayer();
  EXPECT_FALSE(layer->activeSelf());
  Publish(Events::Game::ShowTopInputLayer);
  EXPECT_TRUE(layer->activeSelf());
  ui->OnTapTopInputLayer();
  EXPECT_FALSE(layer->activeSelf());
}

}  // namespace
