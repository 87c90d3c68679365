/*
 * Boots the game and then hands over to the next scene. Start runs Boot and the OnBooted hook,
 * after which it either leaves at once or lets Update fill the progress bar over several frames.
 * Both ways end in EnterNextScene, which switches this component off. Boot's steps build on one
 * another, so their order matters.
 */
#include "ui/menu/Main.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/FixLevelStartCountForOldPlayer.h"
#include "data/GameDataManager.h"
#include "data/GlobalConfig.h"
#include "data/StoredValueRepair.h"
#include "data/TableLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Time.h"
#include "platform/AdsControllerInGame.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "platform/HostMessageKeys.h"
#include "platform/HostMessageManager.h"

using engine::SystemLanguage;

void Main::Start() {
  const auto began = std::chrono::steady_clock::now();
  Boot();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
  Log::i("Main: the boot's own work took " + std::to_string(std::lround(spent.count())) + " ms");
  // Runs before EnterNextScene, so the hook can still choose what the next scene opens with.
  if (OnBooted) OnBooted();
  if (SkipProgressBar) EnterNextScene();
}

void Main::Boot() {
  // Before anything reads the counters, the migration included.
  StoredValueRepair::Run();
  FixLevelStartCountForOldPlayer::FixIfNeed();

  GameAnalyticsForPlatform::Instance().Init();
  GameAnalyticsForPlatform::Instance().CommonEvent("Game_Open");
  HeartBeatStatus::Instance().Init();
  GameRemoteConfig::Instance().Init();
  // Init registers for the videos and sends "Ads.InitRAD" to the host.
  AdsControllerInGame::Instance().Init();

  const SystemLanguage language = GameLanguageFor(engine::Application::SystemLanguage());
  // Overwritten at each boot, so a changed device language takes effect at the next launch.
  GameDataManager::Instance().SetStringValue(GameDataManager::DataKey::CurrentLanguage,
                                             std::string(engine::SystemLanguageName(language)));
  engine::Time::SetTargetFrameRate(60);
  // The fixed step of 1/60 s matches the target of 60 frames, which gives about one fixed step per
  // frame.
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  // A missing table is only logged; the boot goes on.
  if (!TableLoader::LoadAll()) Log::e("Main: a table is missing; 'hookline validate' tells which");

  HostMessageManager::SendMsgToAndroidPlatform(HostMessageKeys::Game::Setup, "");
  HandleRetentionAnalytics();
}

// The three Chinese variants become one language, and a device set to, say, French gets English.
SystemLanguage Main::GameLanguageFor(SystemLanguage device) {
  switch (device) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return SystemLanguage::Chinese;
    case SystemLanguage::Portuguese:
      return SystemLanguage::Portuguese;
    default:
      return SystemLanguage::English;
  }
}

void Main::HandleRetentionAnalytics() {
  auto& data = GameDataManager::Instance();
  const std::string today = engine::Clock::LocalDateText();
  const std::string first = data.GetStringValue(GameDataManager::DataKey::FirstOpenDate);
  // An empty date marks the first launch: today is stored and nothing is reported.
  if (first.empty()) {
    data.SetStringValue(GameDataManager::DataKey::FirstOpenDate, today);
    return;
  }
  const auto firstDate = engine::Clock::ParseDateText(first);
  if (!firstDate) {
    Log::e("Main: the first launch date '" + first + "' is not a yyyy-MM-dd date; retention is not reported");
    return;
  }
  // Compares calendar days, not elapsed hours. A first launch at 23:50 followed by one at 00:10
  // counts as the next day, while a launch two days later does not.
  if (engine::Clock::DateText(engine::Clock::AddDays(*firstDate, 1)) == today) {
    EventManager::instance().notify(MessageSystemEvents::Analytics::CommonEvent, std::string("Retention_1_Day"));
  }
}

void Main::Update() {
  // Set by the frame that filled the bar, so the scene changes one frame later and the full bar
  // has a frame to be drawn.
  if (PrepareEnterStartScene) {
    if (ProgressBar) ProgressBar(1.0f);
    EnterNextScene();
    return;
  }
  LoadingTime += engine::Time::deltaTime();
  // Capped at 1 because a long frame can push LoadingTime past the total.
  if (ProgressBar) ProgressBar(std::min(1.0f, LoadingTime / GlobalConfig::MainSceneLoadingTime));
  // Sixty float steps of 1/60 can fall a hair short of 1.0: that hair is not "earlier".
  constexpr float kRounding = 1e-4f;
  if (LoadingTime >= GlobalConfig::MainSceneLoadingTime - kRounding) PrepareEnterStartScene = true;
}

void Main::EnterNextScene() {
  // Switched off before the load, so that Update cannot ask for the scene a second time.
  SetEnabled(false);  // the boot leaves once
  // Directly: the transition covers changes between the menu and the game only.
  engine::SceneManager::LoadScene(NextSceneName);
}
