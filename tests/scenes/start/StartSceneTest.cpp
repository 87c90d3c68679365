// The real boot, menu and game scenes run in one process on the virtual clock: the menu's
// camera fits the screen, its flags from the game scene act once, its play button leads into
// the game, and however often the player goes between the menu and the game, every object
// that lives across scenes exists exactly once.
#include "support/EngineReset.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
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
#include "platform/AdsControllerInGame.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "platform/HostMessageManager.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/start/StartScene.h"
#include "ui/game/ToastCanvas.h"
#include "ui/menu/AudioManager.h"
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

  std::unique_ptr<engine::MainLoop> loop;
  std::vector<int> volumes;
};

TEST_F(StartSceneRun, TheCameraFitsTheScreenAndATallerScreenSeesMore) {
  struct Case {
    int width, height;
    float size;
  };
  const Case cases[] = {{1080, 1920, 5.0f * 887.0f / 1920.0f * 1920.0f / 1080.0f}, {1920, 1080, 5.0f * 887.0f / 1920.0f * 1080.0f / 1920.0f}};
  EXPECT_NEAR(cases[0].size, 4.106f, 0.001f);
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    engine::SceneManager::LoadScene(StartScene::kName);
    loop->RunFrames(2);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_NEAR(engine::Camera::main()->orthographicSize(), c.size, 1e-4f) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(StartUIController::CameraSizeFor(static_cast<float>(c.width), static_cast<float>(c.height)), c.size);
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
