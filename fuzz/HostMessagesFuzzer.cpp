// Any sequence of host texts, one a line, with the game's own video requests between them
// (a line "~play"): the bridge, the heartbeat, the remote setting and the rewarded videos
// take every message without a fault, and no request is ever answered twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "platform/AdsControllerInGame.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "platform/HostMessageManager.h"

namespace {

struct Outcomes {
  int requests = 0;
  int finishes = 0;
  int cancels = 0;
};
Outcomes outcomes;

void Request() {
  ++outcomes.requests;
  PayloadTable table{{AdsControllerInGame::FinishKey, std::function<void()>([] { ++outcomes.finishes; })},
                     {AdsControllerInGame::CancelKey, std::function<void()>([] { ++outcomes.cancels; })}};
  EventManager::instance().notify(MessageSystemEvents::Ads::PlayRewardVideo, std::move(table));
}

void FromHost(std::string text) {
  engine::HostChannel::Current().Post(std::move(text));
  engine::HostChannel::Current().Deliver();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Lines are still built from the input; only their stamping and writing is skipped.
  engine::log::SetConsole(false);
  engine::log::SetLevel(engine::log::Level::Error);
  engine::PlayerPrefs::OpenInMemory();
  engine::SceneManager::Register("Fuzz.Host", [] {});
  engine::SceneManager::LoadScene("Fuzz.Host");
  engine::HostChannel::Install(std::make_unique<engine::TestHost>());
  // The boot's order: heartbeat, remote setting, then rewarded videos.
  HeartBeatStatus::Instance().Init();
  GameRemoteConfig::Instance().Init();
  AdsControllerInGame::Instance().Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A request left waiting by the last input is settled before this one counts.
  FromHost("Ads.OnRewardVideoCancel,");
  outcomes = {};
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line == "~play") {
      Request();
    } else {
      FromHost(std::string(line));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  static_cast<engine::TestHost&>(engine::HostChannel::Current()).TakeCalls();
  // One answer at most for every request, whatever the host sent.
  if (outcomes.finishes + outcomes.cancels > outcomes.requests) std::abort();
  return 0;
}
