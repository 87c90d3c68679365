#pragma once
// Shared by the platform tests: a scripted host installed as the channel, a fresh bridge on a
// scene of its own, an in-memory store, fresh services, and the log lines a case produced.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "platform/HostMessageManager.h"
#include "platform/HostSettings.h"

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    engine::PlayerPrefs::OpenInMemory();
    HostSettings::Use(HostSettings{});
    engine::SceneManager::Register("PlatformTest", [] {});
    engine::SceneManager::LoadScene("PlatformTest");
    InstallHost(std::make_unique<engine::TestHost>());
    bridge = &HostMessageManager::Instance();
  }
  void TearDown() override {
    HeartBeatStatus::ResetForTests();
    GameAnalyticsForPlatform::ResetForTests();
    GameRemoteConfig::ResetForTests();
    engine::SceneManager::UnloadAll();
    engine::SceneManager::ClearRegistry();
    engine::HostChannel::Install(nullptr);
    engine::PlayerPrefs::Close();
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  // The channel the game talks through from now on; a bridge that exists listens to it.
  template <class Host>
  Host& InstallHost(std::unique_ptr<Host> made) {
    Host& host = *made;
    engine::HostChannel::Install(std::move(made));
    if (HostMessageManager::Existing() != nullptr) HostMessageManager::ListenTo(host);
    if constexpr (std::is_same_v<Host, engine::TestHost>) testHost = &host;
    return host;
  }

  // The host sends these texts and the game hears them, as between two frames.
  void FromHost(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) engine::HostChannel::Current().Post(text);
    engine::HostChannel::Current().Deliver();
  }

  // The onEvent messages the game sent since the last call, as (name, payload).
  std::vector<std::pair<std::string, std::string>> Sent() {
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& call : testHost->TakeCalls()) {
      if (call.method == "onEvent" && call.args.size() == 2) {
        sent.emplace_back(std::get<std::string>(call.args[0]), std::get<std::string>(call.args[1]));
      }
    }
    return sent;
  }

  static std::vector<std::string> Logged(engine::log::Level level) {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level == level) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  static std::vector<std::string> Errors() { return Logged(engine::log::Level::Error); }
  static bool AnyContains(const std::vector<std::string>& texts, std::string_view part) {
    return std::any_of(texts.begin(), texts.end(),
                       [part](const std::string& t) { return t.find(part) != std::string::npos; });
  }

  engine::TestHost* testHost = nullptr;
  HostMessageManager* bridge = nullptr;
};
