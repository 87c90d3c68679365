/*
 * Holds one rewarded-video request at a time between the event bus and the host. Init joins both
 * channels, PlayRewardVideo stores the requester's two callbacks and asks the host to play, and
 * the host's answer takes its own callback and clears the rest through Settle. Leave undoes Init
 * and is reached from both OnDestroy and the destructor.
 */
#include "platform/AdsControllerInGame.h"

#include <any>
#include <utility>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/GameObject.h"
#include "platform/HostMessageKeys.h"
#include "platform/HostMessageManager.h"

namespace {

// Non-owning: the component belongs to its scene object, and Leave resets this pointer.
AdsControllerInGame* instance = nullptr;

// One callback of the request table; a missing or mistyped one is reported and does nothing.
std::function<void()> Callback(const PayloadTable& table, const char* key) {
  const auto found = table.find(key);
  if (found == table.end()) {
    Log::e(std::string("Ads.PlayRewardVideo: the request has no \"") + key + "\"; that outcome will do nothing");
    return {};
  }
  // any_cast matches the exact type, so a bare lambda in the table is not found; the requester has
  // to wrap it in std::function<void()>. The pointer form yields null on a mismatch instead of
  // throwing.
  if (const auto* callback = std::any_cast<std::function<void()>>(&found->second)) return *callback;
  Log::e(std::string("Ads.PlayRewardVideo: \"") + key +
         "\" is not a callback without arguments; that outcome will do nothing");
  return {};
}

void PublishAnalytics(const char* eventName) {
  EventManager::instance().notify(MessageSystemEvents::Analytics::CommonEvent, std::string(eventName));
}

}  // namespace

AdsControllerInGame::~AdsControllerInGame() { Leave(); }

AdsControllerInGame& AdsControllerInGame::Instance() {
  if (instance != nullptr) return *instance;
  engine::GameObject& object = engine::GameObject::Create(ObjectName);
  engine::KeepAcrossLoads(object);
  instance = &object.AddComponent<AdsControllerInGame>();
  return *instance;
}

AdsControllerInGame* AdsControllerInGame::Existing() { return instance; }

void AdsControllerInGame::Init() {
  if (initialised_) {
    Log::e("AdsControllerInGame.Init: already initialised; ignored");
    return;
  }
  initialised_ = true;
  EventManager::instance().register_(MessageSystemEvents::Ads::PlayRewardVideo,
                                     EventHandler::Of<&AdsControllerInGame::PlayRewardVideo>(this));
  HostMessageManager& bridge = HostMessageManager::Instance();
  bridge.RegisterEventListener(HostMessageKeys::Ads::OnRewardVideoFinish,
                               HostListener::Of<&AdsControllerInGame::OnRewardVideoFinish>(this));
  bridge.RegisterEventListener(HostMessageKeys::Ads::OnRewardVideoCancel,
                               HostListener::Of<&AdsControllerInGame::OnRewardVideoCancel>(this));
  // Sent last, so that the bus handler and both outcome listeners are in place before the host
  // starts.
  HostMessageManager::SendMsg(HostMessageKeys::Ads::InitRAD, "");
}

void AdsControllerInGame::PlayRewardVideo(const PayloadTable& request) {
  if (waiting_) Log::i("Ads.PlayRewardVideo: a new request replaces the one still waiting for its outcome");
  OnRewardVideoFinishAction = Callback(request, FinishKey);
  OnRewardVideoCancelAction = Callback(request, CancelKey);
  waiting_ = true;
  HostMessageManager::SendMsg(HostMessageKeys::Ads::PlayRewardVideo, "");
}

// The callback leaves the controller before it runs: it may ask for the next video at once.
void AdsControllerInGame::OnRewardVideoFinish(const std::string& /*payload*/) {
  if (!waiting_) Log::e("Ads.OnRewardVideoFinish: no request is waiting for an outcome; no reward granted");
  std::function<void()> finish = std::move(OnRewardVideoFinishAction);
  // Has to come before the call: a callback that requests another video stores new actions and
  // sets waiting_, and settling afterwards would wipe that request.
  Settle();
  if (finish) finish();
  PublishAnalytics("Ads_Finish_RAD");
}

void AdsControllerInGame::OnRewardVideoCancel(const std::string& /*payload*/) {
  if (!waiting_) Log::e("Ads.OnRewardVideoCancel: no request is waiting for an outcome; ignored");
  std::function<void()> cancel = std::move(OnRewardVideoCancelAction);
  Settle();
  if (cancel) cancel();
  PublishAnalytics("Ads_Cancel_RAD");
}

void AdsControllerInGame::Settle() {
  // Assigned explicitly because a moved-from std::function is in an unspecified state; this also
  // drops the callback of the outcome that did not happen.
  OnRewardVideoFinishAction = nullptr;
  OnRewardVideoCancelAction = nullptr;
  waiting_ = false;
}

void AdsControllerInGame::OnDestroy() { Leave(); }

void AdsControllerInGame::Leave() {
  if (initialised_) {
    EventManager::instance().unregister(MessageSystemEvents::Ads::PlayRewardVideo,
                                        EventHandler::Of<&AdsControllerInGame::PlayRewardVideo>(this));
    // Existing rather than Instance, so that teardown does not create a bridge just to leave it.
    if (HostMessageManager* bridge = HostMessageManager::Existing()) bridge->RemoveListenersOf(this);
    initialised_ = false;
  }
  // A copy's teardown must not clear the pointer to the real controller, hence the comparison.
  if (instance == this) instance = nullptr;
}
