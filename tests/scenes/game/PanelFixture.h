#pragma once
// The game scene as it is built, on a level table of the test's own (every level one small
// part with a hook the ball hangs on, so the level neither falls nor ends by itself), driven
// by bus events and by clicks on object paths. Used by the fail panel's and the props
// dialog's tests.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/CommonLevelConfig.h"
#include "data/CSVReader.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/LanguageConfig.h"
#include "data/LevelsManager.h"
#include "data/StartSceneConfig.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "level/assembly/AssemblyFixture.h"
#include "platform/HeartBeatStatus.h"
#include "scenes/game/GameScene.h"
#include "ui/game/GameUIController.h"

namespace assemblytest {

class PanelScene : public AssemblyTest {
 protected:
  using Key = GameDataManager::DataKey;

  void SetUp() override {
    AssemblyTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    engine::Screen::SetSize(750, 1624);
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    GameScene::Register();
    engine::SceneManager::Register("Start", [] {});
    WritePart("h8", 8, json::array({NodeAt(1, 0.0, 0.9, 8)}));
    LevelsManager::Instance().LevelsModeLevelConfig = CommonLevelConfig(CSVReader::Text{"levels.csv", LevelTable()});
    HeartBeatStatus::Instance().IsRADValid = true;
    StartSceneConfig::Instance().NeedShowChallengeDialog = false;
    StartSceneConfig::Instance().NeedShowInfoForFinishAllLevel = false;
    // The shipped texts, so formatted ones carry their placeholder.
    savedTexts_ = GameLanguagesManager::Instance().LanguageConfigs;
    GameLanguagesManager::Instance().LanguageConfigs = LanguageConfig(LanguageConfig::ResourcePath, 1).LanguageConfigs;
  }
  void TearDown() override {
    GameLanguagesManager::Instance().LanguageConfigs = savedTexts_;
    HeartBeatStatus::Instance().IsRADValid = false;
    engine::ui::EventSystem::Reset();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
    engine::PlayerPrefs::Close();
  }

  // Level 5 is a reward level, 6 a boss level, 14 a key level needing 3 keys; the others
  // are common levels. 30 levels.
  static std::string LevelTable() {
    std::string text = "level_index,level_mode,level_extra_data,mapparts_config\r\n";
    for (int i = 1; i <= 30; ++i) {
      const char* kind = i == 5 ? "1" : i == 6 ? "2" : i == 14 ? "3" : "0";
      text += std::to_string(i) + "," + kind + "," + (i == 14 ? "3" : "") + ",h8\r\n";
    }
    return text;
  }

  // The game scene on that level, with "GameDataManager.NextLevel" as the menu left it.
  void PlayLevel(int level, int nextLevel) {
    Data().SetIntValue(Key::NextLevel, nextLevel);
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = level;
    config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(level);
    Load();
  }
  void PlayChallenge() {
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::ChallengeMode;
    config.ChallengeLevelConfig = {};
    config.ChallengeLevelConfig.LevelIndex = "1";
    config.ChallengeLevelConfig.MapPartIDs = {"h8"};
    Load();
  }
  void Load() {
    engine::SceneManager::LoadScene(GameScene::kName);
    loop->RunFrames(3);
    published.clear();
  }

  static GameDataManager& Data() { return GameDataManager::Instance(); }
  static GameUIController* FindUi() { return engine::FindObjectOfType<GameUIController>(true); }
  static GameUIController& Ui() { return *FindUi(); }

  void Click(const std::string& path) {
    ASSERT_TRUE(engine::ui::EventSystem::ClickAt(path)) << path << " is hidden or covered";
    loop->RunFrames(3);
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
    return object != nullptr && object->activeInHierarchy();
  }
  static std::string Text(const engine::ui::Label* label) { return label != nullptr ? label->text() : "<no label>"; }
  static const std::string& Lang(const char* id) { return GameLanguagesManager::Instance().GetTextByTextID(id); }

  int VideoRequests() const { return Count(MessageSystemEvents::Ads::PlayRewardVideo.str()); }
  // The finish action of the last rewarded-video request, or null.
  std::function<void()> LastVideoFinish() const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name != MessageSystemEvents::Ads::PlayRewardVideo.str()) continue;
      const auto& table = std::any_cast<const PayloadTable&>(it->payload);
      return std::any_cast<std::function<void()>>(table.at("OnRewardVideoFinish"));
    }
    return nullptr;
  }
  // Watches the last requested video to the end, as the host's answer does between frames.
  void FinishVideo() {
    std::function<void()> finish = LastVideoFinish();
    ASSERT_TRUE(finish) << "no video was asked for";
    finish();
    loop->RunFrames(1);
  }
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    for (const Published& p : published) {
      if (p.name == MessageSystemEvents::Analytics::CommonEvent.str()) names.push_back(std::any_cast<std::string>(p.payload));
    }
    return names;
  }

 private:
  LanguageConfig::Tables savedTexts_;
};

}  // namespace assemblytest
