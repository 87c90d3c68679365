// The real boot, menu and game scenes run in one process on the virtual clock: the menu's
// camera fits the screen, its flags from the game scene act once, its play button leads into
// the game, and however often the player goes between the menu and the game, every object
// that lives across scenes exists exactly once. The global canvas's side buttons show on the
// menu only: never over the boot screen or a level started straight from the command line,
// never through the transition's cover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "data/StartSceneConfig.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdsControllerInGame.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "platform/HostMessageManager.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/start/StartScene.h"
#include "support/EngineReset.h"
#include "ui/game/ToastCanvas.h"
#include "ui/menu/AudioManager.h"
#include "ui/menu/GlobalCanvas.h"
#include "ui/menu/Loading.h"
#include "ui/menu/StartUIController.h"

namespace {

using engine::GameObject;

class StartSceneRun : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    testsupport::ResetEngine();
    engine::AudioDevice::SetEnabled(false);
    engine::PlayerPrefs::OpenInMemory();
    engine::HostChannel::Install(std::make_unique<engine::TestHost>());
    engine::Clock::SetVirtual(true);
    engine::Screen::SetSize(450, 975);
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
      if (name == "Sound.AlterVolume" && msg != nullptr) volumes.push_back(msg->getParam<int>());
    });
    GameScene::Register();
    StartScene::Register();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  }
  void TearDown() override {
    EventManager::instance().SetPublishObserver(nullptr);
    loop.reset();
    engine::ui::EventSystem::Reset();
    testsupport::ResetEngine();
    HeartBeatStatus::ResetForTests();
    GameAnalyticsForPlatform::ResetForTests();
    GameRemoteConfig::ResetForTests();
    GameLanguagesManager::ResetForTests();
    StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel = false;
    engine::HostChannel::Install(nullptr);
    engine::Clock::SetVirtual(false);
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    engine::PlayerPrefs::Close();
    engine::log::SetConsole(true);
  }

  // The boot with its second of progress, then the menu's first frames.
  void BootIntoMenu() {
    BootScene::Register(StartScene::kName, false);
    engine::SceneManager::LoadScene(BootScene::kName);
    loop->RunFrames(61 + 30);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), StartScene::kName);
  }
  static StartUIController& Menu() { return *engine::FindObjectOfType<StartUIController>(true); }
  // Through a transition: the close, the load, the second of description and the open.
  void RunTransition() { loop->RunFrames(20 + 2 + 60 + 20 + 10); }

  template <class T>
  static std::size_t Live() {
    std::size_t n = 0;
    for (T* found : engine::FindObjectsOfType<T>(true)) n += found->gameObject().isDestroyed() ? 0 : 1;
    return n;
  }

  // The canvas's side buttons, store first.
  static std::vector<engine::ui::RectTransform*> SideButtons() {
    if (GlobalCanvas::Instance == nullptr) return {};
    return {GlobalCanvas::Instance->BallSkinStoreButton, GlobalCanvas::Instance->ChallengeButton};
  }
  // Whether a finger at the button's middle lands on the button: it is on, on the screen and
  // nothing lies over it.
  static bool OnTop(const engine::ui::RectTransform* button) {
    const engine::Vec2 middle = button->ScreenCentre();
    if (middle.x < 0.0f || middle.x > static_cast<float>(engine::Screen::width())) return false;
    const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(middle);
    return hit != nullptr && &hit->gameObject() == &button->gameObject();
  }
  // The frames of `count` in which some side button was on top, counted from 1.
  std::vector<int> FramesWithAButtonOnTop(int count) {
    std::vector<int> frames;
    for (int frame = 1; frame <= count; ++frame) {
      loop->RunFrames(1);
      for (const engine::ui::RectTransform* button : SideButtons()) {
        if (OnTop(button)) {
          frames.push_back(frame);
          break;
        }
      }
    }
    return frames;
  }

  std::unique_ptr<engine::MainLoop> loop;
  std::vector<int> volumes;
};

TEST_F(StartSceneRun, TheCameraFitsTheScreenAndATallerScreenSeesMore) {
  struct Case {
    int width, height;
    float size;
  };
  const Case cases[] = {{1080, 1920, 5.0f * 887.0f / 1920.0f * 1920.0f / 1080.0f},
                        {1920, 1080, 5.0f * 887.0f / 1920.0f * 1080.0f / 1920.0f}};
  EXPECT_NEAR(cases[0].size, 4.106f, 0.001f);
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    engine::SceneManager::LoadScene(StartScene::kName);
    loop->RunFrames(2);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_NEAR(engine::Camera::main()->orthographicSize(), c.size, 1e-4f) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(StartUIController::CameraSizeFor(static_cast<float>(c.width), static_cast<float>(c.height)),
                    c.size);
  }
  EXPECT_LT(cases[1].size, cases[0].size) << "a wide screen gets a smaller camera";
}

TEST_F(StartSceneRun, TheAllLevelsDoneNewsOpensOnceAndIsThenForgotten) {
  StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel = true;
  engine::SceneManager::LoadScene(StartScene::kName);
  loop->RunFrames(2);
  EXPECT_TRUE(Menu().ExpectMoreLevels->activeSelf());
  EXPECT_FALSE(StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel);
  engine::SceneManager::LoadScene(StartScene::kName);  // the next visit
  loop->RunFrames(2);
  EXPECT_FALSE(Menu().ExpectMoreLevels->activeSelf());
}

TEST_F(StartSceneRun, TheDecorativeBallCirclesItsNodeOnTheRope) {
  engine::SceneManager::LoadScene(StartScene::kName);
  loop->RunFrames(2);
  StartUIController& menu = Menu();
  const engine::Vec2 node = menu.FalseNode->transform().position();
  const engine::Vec2 start = menu.FalseBall->transform().position();
  loop->RunFrames(40);
  const engine::Vec2 later = menu.FalseBall->transform().position();
  EXPECT_NEAR((later - node).Length(), StartUIController::kFalseBallRope, 0.05f) << "on the rope";
  EXPECT_GT((later - start).Length(), 0.3f) << "it swings";
  EXPECT_EQ(menu.Line->GetPosition(0), node);
  EXPECT_EQ(menu.Line->GetPosition(1), later);
}

TEST_F(StartSceneRun, TheSideButtonsShowOnTheMenuAndNeverOverTheBootOrTheTransitionsCover) {
  BootScene::Register(StartScene::kName, false);
  engine::SceneManager::LoadScene(BootScene::kName);
  ASSERT_EQ(SideButtons().size(), 2u);
  // Frames 1 to 60 are the boot's; the menu's first frame is 61.
  EXPECT_EQ(FramesWithAButtonOnTop(60), std::vector<int>{}) << "over the boot screen";
  loop->RunFrames(30);
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), StartScene::kName);
  for (const engine::ui::RectTransform* button : SideButtons())
    EXPECT_TRUE(OnTop(button)) << button->gameObject().Path();

  GameDataManager::Instance().SetIntValue(GameDataManager::DataKey::NextLevel, 3);
  Menu().StartLevelsMode();
  EXPECT_EQ(FramesWithAButtonOnTop(120), std::vector<int>{}) << "from the menu into the game";
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), GameScene::kName);
  ASSERT_FALSE(Loading::Instance->IsTransitioning());
  for (const engine::ui::RectTransform* button : SideButtons()) {
    EXPECT_LE(button->ScreenRect().xMax(), 0.0f) << "slid out during the level: " << button->gameObject().Path();
  }

  Loading::LoadScene(StartScene::kName);
  loop->RunFrames(20);  // the cover has closed
  // The menu opens under the cover and asks the buttons in there; they show once it opens.
  EXPECT_EQ(FramesWithAButtonOnTop(50), std::vector<int>{}) << "back to the menu, under the cover";
  ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), StartScene::kName);
  loop->RunFrames(40);
  for (const engine::ui::RectTransform* button : SideButtons())
    EXPECT_TRUE(OnTop(button)) << button->gameObject().Path();
}

TEST_F(StartSceneRun, ALevelOpenedStraightFromTheBootShowsNoSideButton) {
  // As --level 3 does: the level is chosen once the boot has read the tables.
  BootScene::Register(GameScene::kName, true, [] {
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = 3;
    config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(3);
  });
  engine::SceneManager::LoadScene(BootScene::kName);
  EXPECT_EQ(FramesWithAButtonOnTop(120), std::vector<int>{});
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), GameScene::kName);
}

TEST_F(StartSceneRun, TenVisitsOfTheMenuAndTheGameLeaveOneOfEachCrossSceneObject) {
  BootIntoMenu();
  GameDataManager::Instance().SetIntValue(GameDataManager::DataKey::NextLevel, 3);
  for (int visit = 0; visit < 10; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    Menu().StartLevelsMode();
    RunTransition();
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), GameScene::kName);
    Loading::LoadScene(StartScene::kName);  // the pause dialog's quit
    RunTransition();
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), StartScene::kName);
    EXPECT_EQ(Live<Loading>(), 1u);
    EXPECT_EQ(Live<ToastCanvas>(), 1u);
    EXPECT_EQ(Live<AudioManager>(), 1u);
    EXPECT_EQ(Live<HostMessageManager>(), 1u);
    EXPECT_EQ(Live<AdsControllerInGame>(), 1u);
    EXPECT_EQ(Live<StartUIController>(), 1u) << "the menu itself is not kept";
  }
  EXPECT_TRUE(Loading::Instance->gameObject().isKept());
  EXPECT_FALSE(Loading::Instance->IsTransitioning());
  // The volume follows the saved switch on every visit of the menu.
  EXPECT_EQ(volumes, std::vector<int>(11, 100));
}

}  // namespace
