#pragma once
// The process-wide publish/subscribe bus. Every handler registered under exactly the published
// name runs at once, in registration order, before notify returns. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EventHandler.h"
#include "core/EventMessage.h"
#include "core/EventName.h"

// One name's chain. A dispatch walks the chain it found when it began: while a dispatch is under
// way, a change builds a new chain and the old one stays alive until the dispatch ends.
struct EventEntry {
  std::string name;
  std::shared_ptr<std::vector<EventHandler>> chain = std::make_shared<std::vector<EventHandler>>();
  int dispatching = 0;
  std::vector<std::shared_ptr<std::vector<EventHandler>>> retired;
};

class EventManager {
 public:
  static EventManager& instance();

  void register_(const EventName& eventName, EventHandler action);
  void unregister(const EventName& eventName, EventHandler action);
  void notify(const EventName& eventName, const EventMessage* msg = nullptr) {
    if (observer_) [[unlikely]] observer_(eventName.str(), msg);
    if (EventEntry* entry = eventName.entry_ ? eventName.entry_ : Find(eventName)) Dispatch(*entry, msg);
  }
  void notify(const EventName& eventName, const EventMessage& msg) { notify(eventName, &msg); }

  // Handlers currently in the chain of a name (0 for a name without an entry).
  std::size_t HandlerCount(std::string_view eventName) const;
  bool HasEntry(std::string_view eventName) const;

  // Sees every publication before its handlers run (the command line's trace).
  using PublishObserver = std::function<void(std::string_view name, const EventMessage* msg)>;
  void SetPublishObserver(PublishObserver observer) { observer_ = std::move(observer); }

 private:
  EventManager() = default;
  // Walks the chain as it is when the dispatch begins: changes made by handlers build a new one.
  static void Dispatch(EventEntry& entry, const EventMessage* msg) {
    const std::vector<EventHandler>& chain = *entry.chain;
    if (chain.empty()) return;
    struct Guard {
      EventEntry& e;
      ~Guard() {
        if (--e.dispatching == 0 && !e.retired.empty()) e.retired.clear();
      }
    } guard{entry};
    ++entry.dispatching;
    for (const EventHandler& handler : chain) handler(msg);
  }
  EventEntry* Find(const EventName& name) const;
  EventEntry& FindOrAdd(const EventName& name);
  static std::vector<EventHandler>& Writable(EventEntry& entry);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Entries are never removed, so pointers to them stay valid for the whole run.
  std::unordered_map<std::string, std::unique_ptr<EventEntry>, Hash, std::equal_to<>> eventListeners_;
  PublishObserver observer_;
};
