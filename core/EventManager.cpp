/*
 * Keeps one entry per event name and edits its handler chain. Find caches the entry in the name
 * object, so later calls with that object skip the map. Registering and unregistering change the
 * chain through Writable, which leaves a vector that is being walked untouched.
 */
#include "core/EventManager.h"

#include <algorithm>

EventManager& EventManager::instance() {
  static EventManager manager;
  return manager;
}

EventEntry* EventManager::Find(const EventName& name) const {
  if (name.entry_) return name.entry_;
  auto it = eventListeners_.find(name.str());
  if (it == eventListeners_.end()) return nullptr;
  // Only a hit is cached; a name used before its first registration is looked up again next time.
  name.entry_ = it->second.get();
  return name.entry_;
}

EventEntry& EventManager::FindOrAdd(const EventName& name) {
  if (EventEntry* entry = Find(name)) return *entry;
  auto entry = std::make_unique<EventEntry>();
  entry->name = std::string(name.str());
  EventEntry* raw = entry.get();
  eventListeners_.emplace(entry->name, std::move(entry));
  name.entry_ = raw;
  return *raw;
}

std::vector<EventHandler>& EventManager::Writable(EventEntry& entry) {
  if (entry.dispatching > 0) {
    // The dispatch loop holds a plain reference to this vector, so the retired list must own it
    // until the outermost dispatch ends. A second change copies again, because a nested dispatch
    // may be walking the first copy.
    entry.retired.push_back(entry.chain);
    entry.chain = std::make_shared<std::vector<EventHandler>>(*entry.chain);
  }
  return *entry.chain;
}

void EventManager::register_(const EventName& eventName, EventHandler action) {
  auto& chain = Writable(FindOrAdd(eventName));
  auto it = std::find(chain.begin(), chain.end(), action);
  // Registering again moves the handler to the end: A, B, C plus A gives B, C, A.
  if (it != chain.end()) chain.erase(it);
  chain.push_back(action);
}

void EventManager::unregister(const EventName& eventName, EventHandler action) {
  EventEntry* entry = Find(eventName);
  if (!entry) return;
  const auto& current = *entry->chain;
  auto it = std::find(current.rbegin(), current.rend(), action);
  if (it == current.rend()) return;
  // An index survives the copy Writable may make, an iterator would not. With three handlers and a
  // match at 1, the distance to rend is 2, giving 1.
  const auto index = static_cast<std::size_t>(std::distance(it, current.rend()) - 1);
  auto& chain = Writable(*entry);
  chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t EventManager::HandlerCount(std::string_view eventName) const {
  auto it = eventListeners_.find(eventName);
  return it == eventListeners_.end() ? 0 : it->second->chain->size();
}

bool EventManager::HasEntry(std::string_view eventName) const {
  return eventListeners_.find(eventName) != eventListeners_.end();
}
