#pragma once
// A live scene, saved data in memory and a text table whose every text names its language
// and id ("Chinese:rate"), so a test can tell which text landed where.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/LanguageConfig.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "engine/system/SystemLanguage.h"
#include "support/EngineReset.h"

class MultilingualFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::PlayerPrefs::OpenInMemory();
    GameLanguagesManager::ResetForTests();
    StoreLanguage("English");
    auto& tables = GameLanguagesManager::Instance().LanguageConfigs;
    for (const auto& [language, column] : LanguageConfig::Columns) {
      for (std::string_view id : LanguageConfig::TextID::All) tables[language].emplace(id, TextOf(language, id));
    }
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  }
  void TearDown() override {
    loop.reset();
    testsupport::ResetEngine();
    GameLanguagesManager::ResetForTests();
    engine::PlayerPrefs::Close();
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  static void StoreLanguage(std::string_view name) {
    GameDataManager::Instance().SetStringValue(GameDataManager::DataKey::CurrentLanguage, name);
  }
  static std::string TextOf(engine::SystemLanguage language, std::string_view id) {
    return std::string(engine::SystemLanguageName(language)) + ":" + std::string(id);
  }
  // Every error logged since the last call, one line each.
  static std::string LoggedErrors() {
    std::string errors;
    for (const auto& line : engine::log::TakeCaptured()) {
      if (line.level == engine::log::Level::Error) errors += line.text + "\n";
    }
    return errors;
  }

  std::unique_ptr<engine::MainLoop> loop;
};
