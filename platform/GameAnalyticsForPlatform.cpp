/*
 * Relays four analytics events from the event bus to the host application. Each handler only picks
 * the host name and passes it with the message to Forward, which extracts the text and sends it
 * through HostMessageManager. Init connects the handlers and sets the flag that the destructor
 * checks before disconnecting them.
 */
#include "platform/GameAnalyticsForPlatform.h"

#include <any>
#include <string>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "platform/HostMessageKeys.h"
#include "platform/HostMessageManager.h"

namespace {

using Events = MessageSystemEvents::Analytics;

void Forward(const char* hostName, const EventMessage* msg) {
  std::string payload;
  try {
    // Only the payload read is guarded here; SendMsg catches a throwing host itself. A number as
    // payload, for instance, makes ParamOf throw, and the event ends here instead of failing the
    // code that published it.
    payload = EventMessage::ParamOf<std::string>(msg);
  } catch (const std::bad_any_cast&) {
    Log::e(std::string(hostName) + ": the payload is not a text; nothing sent to the host");
    return;
  }
  HostMessageManager::SendMsg(hostName, payload);
}

}  // namespace

GameAnalyticsForPlatform& GameAnalyticsForPlatform::Instance() {
  EventManager::instance();
  return ProcessWide<GameAnalyticsForPlatform>::Instance();
}

GameAnalyticsForPlatform::~GameAnalyticsForPlatform() {
  // Without Init nothing was registered. Each handler built below has to name the same method and
  // receiver as in Init, or the bus would keep a handler pointing at this dead object.
  if (!initialised_) return;
  EventManager& bus = EventManager::instance();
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

void GameAnalyticsForPlatform::OnLevelStart(const EventMessage* msg) { Forward(HostMessageKeys::Analytics::LevelStart, msg); }
void GameAnalyticsForPlatform::OnLevelFail(const EventMessage* msg) { Forward(HostMessageKeys::Analytics::LevelFail, msg); }
void GameAnalyticsForPlatform::OnLevelComplete(const EventMessage* msg) {
  Forward(HostMessageKeys::Analytics::LevelComplete, msg);
}
void GameAnalyticsForPlatform::CommonEvent(const EventMessage* msg) { Forward(HostMessageKeys::Analytics::CommonEvent, msg); }
