/*
 * Ties bus registrations to a component's life: what RegisterEvent remembers is taken off the bus
 * by OnDestroy or, failing that, by the destructor.
 */
#include "core/MessageSystemBehaviour.h"

#include "core/Log.h"

MessageSystemBehaviour::~MessageSystemBehaviour() { UnregisterAll(); }

void MessageSystemBehaviour::RegisterEvent(const EventName& eventName, EventHandler action) {
  EventManager::instance().register_(eventName, action);
  if (!events.emplace(std::string(eventName.str()), action).second) {
    Log::e("RegisterEvent: " + std::string(eventName.str()) + " is already registered on this component");
  }
}

void MessageSystemBehaviour::OnDestroy() { UnregisterAll(); }

void MessageSystemBehaviour::UnregisterAll() {
  for (const auto& [name, handler] : events) EventManager::instance().unregister(name, handler);
  // Emptying the map makes the destructor's call after OnDestroy do nothing.
  events.clear();
}
