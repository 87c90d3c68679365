/*
 * Keeps the latest ad flags and store address sent by the host, in public fields that other code
 * can read directly. Init subscribes the two handlers, and the destructor withdraws them from the
 * bridge if it still exists.
 */
#include "platform/HeartBeatStatus.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Log.h"
#include "platform/HostMessageKeys.h"
#include "platform/HostMessageManager.h"

HeartBeatStatus::~HeartBeatStatus() {
  if (HostMessageManager* bridge = HostMessageManager::Existing()) bridge->RemoveListenersOf(this);
}

void HeartBeatStatus::Init() {
  if (initialised_) {
    Log::e("HeartBeatStatus.Init: already initialised; ignored");
    return;
  }
  initialised_ = true;
  HostMessageManager& bridge = HostMessageManager::Instance();
  bridge.RegisterEventListener(HostMessageKeys::HeartBeat::AdsStatus,
                               HostListener::Of<&HeartBeatStatus::RegisterAdsStatus>(this));
  bridge.RegisterEventListener(HostMessageKeys::HeartBeat::SetAppStoreURL,
                               HostListener::Of<&HeartBeatStatus::RegisterSetAppStoreURL>(this));
}

void HeartBeatStatus::RegisterAdsStatus(const std::string& payload) {
  constexpr std::size_t kFlags = 4;
  std::array<bool, kFlags> flags{};
  std::size_t count = 0;
  std::string_view rest = payload;
  // Each pass takes the text up to the next comma, or all that remains. "1,0,1" ends with count 3
  // and is rejected; "1,1,1," reaches 4 with an empty last part, which reads as false. An empty
  // payload still counts as one part.
  while (count < kFlags) {
    const std::size_t comma = rest.find(',');
    flags[count++] = rest.substr(0, comma) == "1";
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count < kFlags) {
    Log::e("HeartBeat.AdsStatus: \"" + payload + "\" has " + std::to_string(count) +
           " flag(s), four expected; the ad status stays as it was");
    return;
  }
  IsBADVisiable = flags[0];
  IsBADValid = flags[1];
  IsIADValid = flags[2];
  IsRADValid = flags[3];
}

void HeartBeatStatus::RegisterSetAppStoreURL(const std::string& payload) { AppStoreURL = payload; }
