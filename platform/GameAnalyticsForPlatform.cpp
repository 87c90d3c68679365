/*
 * Passes analytics from the event bus to the host, one message out per event. Init binds four
 * handlers to the bus, each handler pairs its text with a host message name through Forward, and
 * the destructor unbinds the same four. The service keeps no event data, only the flag that says
 * whether the handlers are bound.
 */
#include "platform/GameAnalyticsForPlatform.h"

#include <string>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "platform/HostMessageKeys.h"
#include "platform/HostMessageManager.h"

namespace {

using Events = MessageSystemEvents::Analytics;

void Forward(const char* hostName, const std::string& payload) { HostMessageManager::SendMsg(hostName, payload); }

}  // namespace

GameAnalyticsForPlatform& GameAnalyticsForPlatform::Instance() {
  // Called only for its side effect of creating the bus first.
  EventManager::instance();
  return ProcessWide<GameAnalyticsForPlatform>::Instance();
}

GameAnalyticsForPlatform::~GameAnalyticsForPlatform() {
  if (!initialised_) return;
  EventManager& bus = EventManager::instance();
  // This list has to mirror the one in Init: a handler left behind would keep a pointer to a dead
  // object.
  bus.unregister(Events::LevelStart, EventHandler::Of<&GameAnalyticsForPlatform::OnLevelStart>(this));
  bus.unregister(Events::LevelFail, EventHandler::Of<&GameAnalyticsForPlatform::OnLevelFail>(this));
  bus.unregister(Events::LevelComplete, EventHandler::Of<&GameAnalyticsForPlatform::OnLevelComplete>(this));
  bus.unregister(Events::CommonEvent, EventHandler::Of<&GameAnalyticsForPlatform::CommonEvent>(this));
}

void GameAnalyticsForPlatform::Init() {
  if (initialised_) {
    Log::e("GameAnalyticsForPlatform.Init: already initialised; ignored");
    return;
  }
  initialised_ = true;
  EventManager& bus = EventManager::instance();
  bus.register_(Events::LevelStart, EventHandler::Of<&GameAnalyticsForPlatform::OnLevelStart>(this));
  bus.register_(Events::LevelFail, EventHandler::Of<&GameAnalyticsForPlatform::OnLevelFail>(this));
  bus.register_(Events::LevelComplete, EventHandler::Of<&GameAnalyticsForPlatform::OnLevelComplete>(this));
  bus.register_(Events::CommonEvent, EventHandler::Of<&GameAnalyticsForPlatform::CommonEvent>(this));
}

void GameAnalyticsForPlatform::OnLevelStart(const std::string& levelId) {
  Forward(HostMessageKeys::Analytics::LevelStart, levelId);
}
void GameAnalyticsForPlatform::OnLevelFail(const std::string& levelId) {
  Forward(HostMessageKeys::Analytics::LevelFail, levelId);
}
void GameAnalyticsForPlatform::OnLevelComplete(const std::string& levelId) {
  Forward(HostMessageKeys::Analytics::LevelComplete, levelId);
}
// The event name travels as the payload: "Ads_Finish_RAD" from AdsControllerInGame leaves as the
// message "Analytics.CommonEvent" with the text "Ads_Finish_RAD".
void GameAnalyticsForPlatform::CommonEvent(const std::string& name) {
  Forward(HostMessageKeys::Analytics::CommonEvent, name);
}
