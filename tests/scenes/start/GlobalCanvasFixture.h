#pragma once
// The cross-scene canvas as the boot builds it, over the shipped tables and an in-memory
// store, with empty "Start" and "Game" scenes to move between, the toast canvas for the
// video's loading message, every bus publication recorded, and clicks on object paths.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSkinManager.h"
#include "data/LevelsManager.h"
#include "data/TableLoader.h"
#include "engine/render/Screen.h"
#include "engine/scene/BuildScope.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "level/assembly/AssemblyFixture.h"
#include "platform/HeartBeatStatus.h"
#include "scenes/boot/ToastCanvasBuilder.h"
#include "scenes/start/GlobalCanvasBuilder.h"
#include "ui/game/Dialog.h"
#include "ui/menu/BallSkinStore.h"
#include "ui/menu/GlobalCanvas.h"
#include "ui/menu/Loading.h"

namespace assemblytest {

class GlobalCanvasScene : public AssemblyTest {
 protected:
  using Key = GameDataManager::DataKey;
  static constexpr const char* kDialogs = "GlobalCanvas/";

  void SetUp() override {
    AssemblyTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    engine::Screen::SetSize(750, 1624);
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    engine::SceneManager::Register("Start", [] {});
    engine::SceneManager::Register("Game", [] {});
    UseLanguage("English");
    HeartBeatStatus::Instance().IsRADValid = true;
  }
  void TearDown() override {
    HeartBeatStatus::Instance().IsRADValid = false;
    engine::ui::EventSystem::Reset();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    AssemblyTest::TearDown();
    engine::PlayerPrefs::Close();
  }

  // The language is read once, when the text manager is made: a fresh one with the tables.
  static void UseLanguage(const char* language) {
    GameDataManager::Instance().SetStringValue(Key::CurrentLanguage, language);
    GameLanguagesManager::ResetForTests();
    ASSERT_TRUE(TableLoader::LoadAll());
  }

  // The canvas (and the toast) as the boot makes them, in `scene`, after their first frame,
  // with the side buttons asked in as the menu does when it opens.
  GlobalCanvas& Build(const char* scene = "Start") {
    engine::SceneManager::LoadScene(scene);
    loop->RunFrames(1);
    GlobalCanvas* canvas = nullptr;
    {
      engine::BuildScope build;
      ToastCanvasBuilder::Build();
      canvas = &GlobalCanvasBuilder::Build();
    }
    loop->RunFrames(2);
    for (const EventName* name : {&MessageSystemEvents::GlobalCanvas::SetBallSkinStoreButtonVisiable,
                                  &MessageSystemEvents::GlobalCanvas::SetChallengeButtonVisiable}) {
      EventManager::instance().notify(*name, EventMessage(true));
    }
    loop->RunFrames(1);
    published.clear();
    return *canvas;
  }
  void Load(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    loop->RunFrames(2);
  }

  static GameDataManager& Data() { return GameDataManager::Instance(); }
  static const std::string& Lang(const char* id) { return GameLanguagesManager::Instance().GetTextByTextID(id); }
  static std::string Text(const engine::ui::Label* label) { return label != nullptr ? label->text() : "<no label>"; }
  static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  static bool Shown(const Dialog* dialog) { return dialog != nullptr && Shown(&dialog->gameObject()); }
  static bool Shown(const std::string& path) { return Shown(engine::ui::EventSystem::FindByPath(path)); }

  void Click(const std::string& path) {
    ASSERT_TRUE(engine::ui::EventSystem::ClickAt(path)) << path << " is hidden or covered";
    loop->RunFrames(3);
  }
  // Lets a dialog's show or hide animation (0.2 s, real time) run out.
  void Settle() { loop->RunFrames(20); }

  int VideoRequests() const { return Count(MessageSystemEvents::Ads::PlayRewardVideo.str()); }
  std::function<void()> LastVideoAction(const char* which) const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
      if (it->name != MessageSystemEvents::Ads::PlayRewardVideo.str()) continue;
      const auto& table = std::any_cast<const PayloadTable&>(it->payload);
      return std::any_cast<std::function<void()>>(table.at(which));
    }
    return nullptr;
  }
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    for (const Published& p : published) {
      if (p.name == MessageSystemEvents::Analytics::CommonEvent.str())
        names.push_back(std::any_cast<std::string>(p.payload));
    }
    return names;
  }
};

}  // namespace assemblytest
