#pragma once
// The game scene as it is built, on a level table of the test's own (every level one small
// part with a hook the ball hangs on, so the level neither falls nor ends by itself), driven
// by bus events and by clicks on object paths. GameSceneTest is the ground every panel test
// of the game scene stands on, with the finish of the last rewarded video asked for;
// PanelScene adds the shipped texts and the video requests, for the fail panel's and the
// props dialog's tests.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/CSVReader.h"
#include "data/CommonLevelConfig.h"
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

class GameSceneTest : public AssemblyTest {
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
  }
  void TearDown() override {
    engine::ui::EventSystem::Reset();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
    engine::PlayerPrefs::Close();
  }

  // The finish action of the last rewarded-video request, or null.
  std::function<void()> LastVideoFinish() const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name != MessageSystemEvents::Ads::PlayRewardVideo.str()) continue;
      const auto& table = std::any_cast<const PayloadTable&>(it->payload);
      return std::any_cast<std::function<void()>>(table.at("OnRewardVideoFinish"));
    }
    return nullptr;
  }

  // `count` levels on part "h8", in the table's own line ends: each a common level unless
  // `kinds` gives its "level_mode,level_extra_data" ("2," a boss level, "3,3" a key level
  // needing 3 keys).
  static void UseLevels(int count, const std::map<int, std::string>& kinds = {}) {
    std::string text = "level_index,level_mode,level_extra_data,mapparts_config\r\n";
    for (int i = 1; i <= count; ++i) {
      const auto kind = kinds.find(i);
      text += std::to_string(i) + "," + (kind != kinds.end() ? kind->second : std::string("0,")) + ",h8\r\n";
    }
    LevelsManager::Instance().LevelsModeLevelConfig = CommonLevelConfig(CSVReader::Text{"levels.csv", text});
  }

  // The scene's config as the menu leaves it for a level-mode level, or for a challenge on "h8".
  static void ChooseLevel(int level) {
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = level;
    config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(level);
  }
  static void ChooseChallenge(const std::string& index) {
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::ChallengeMode;
    config.ChallengeLevelConfig = {};
    config.ChallengeLevelConfig.LevelIndex = index;
    config.ChallengeLevelConfig.MapPartIDs = {"h8"};
  }
  // The scene built on that config and past its first frames.
  void LoadGameScene() {
    engine::SceneManager::LoadScene(GameScene::kName);
    loop->RunFrames(3);
  }

  static GameDataManager& Data() { return GameDataManager::Instance(); }
  static GameUIController* FindUi() { return engine::FindObjectOfType<GameUIController>(true); }
  static GameUIController& Ui() { return *FindUi(); }

  // A click on the object at `path`, and the frames its answer takes.
  void Click(const std::string& path) {
    ASSERT_TRUE(engine::ui::EventSystem::ClickAt(path)) << path << " is hidden or covered";
    loop->RunFrames(3);
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
    return object != nullptr && object->activeInHierarchy();
  }
  static std::string Text(const engine::ui::Label* label) { return label != nullptr ? label->text() : "<no label>"; }
};

class PanelScene : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // Level 5 is a reward level, 6 a boss level, 14 a key level needing 3 keys.
    UseLevels(30, {{5, "1,"}, {6, "2,"}, {14, "3,3"}});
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
    GameSceneTest::TearDown();
  }

  // The game scene on that level, with "GameDataManager.NextLevel" as the menu left it.
  void PlayLevel(int level, int nextLevel) {
    Data().SetIntValue(Key::NextLevel, nextLevel);
    ChooseLevel(level);
    Load();
  }
  void PlayChallenge() {
    ChooseChallenge("1");
    Load();
  }
  void Load() {
    LoadGameScene();
    published.clear();
  }

  static const std::string& Lang(const char* id) { return GameLanguagesManager::Instance().GetTextByTextID(id); }

  int VideoRequests() const { return Count(MessageSystemEvents::Ads::PlayRewardVideo.str()); }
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
      if (p.name == MessageSystemEvents::Analytics::CommonEvent.str())
        names.push_back(std::any_cast<std::string>(p.payload));
    }
    return names;
  }

 private:
  LanguageConfig::Tables savedTexts_;
};

}  // namespace assemblytest
