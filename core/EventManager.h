#pragma once
// The process-wide publish/subscribe bus. Every handler registered under exactly the published
// name runs at once, in registration order, before notify returns. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Event.h"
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

  // By plain name: the handler reads the message itself. Tools and tests use these; the game
  // uses the catalogue's typed entries below.
  void register_(const EventName& eventName, EventHandler action);
  void unregister(const EventName& eventName, EventHandler action);
  void notify(const EventName& eventName, const EventMessage* msg = nullptr) {
    if (observer_) [[unlikely]]
      observer_(eventName.str(), msg);
    if (EventEntry* entry = eventName.entry_ ? eventName.entry_ : Find(eventName)) Dispatch(*entry, msg);
  }
  void notify(const EventName& eventName, const EventMessage& msg) { notify(eventName, &msg); }

  // By catalogue entry: the handler method takes the entry's payload type (checked when this
  // compiles), and so does the publication.
  template <class P, auto M, class R>
  void register_(const Event<P>& event, EventHandler::Bound<M, R> action) {
    register_(static_cast<const EventName&>(event), action.template For<P>());
  }
  template <class P, auto M, class R>
  void unregister(const Event<P>& event, EventHandler::Bound<M, R> action) {
    unregister(static_cast<const EventName&>(event), action.template For<P>());
  }
  // A handler of messages cannot take a catalogue entry: it would read the payload unchecked.
  template <class P>
  void register_(const Event<P>&, EventHandler) = delete;
  template <class P>
  void unregister(const Event<P>&, EventHandler) = delete;

  template <class P>
  void notify(const Event<P>& event) {
    static_assert(event_payload::Traits<P>::kNone || event_payload::Traits<P>::kOptional,
                  "this event carries a payload: publish it with one");
    notify(static_cast<const EventName&>(event), nullptr);
  }
  template <class P, class V>
  void notify(const Event<P>& event, V&& payload) {
    using Value = typename event_payload::Traits<P>::Value;
    static_assert(!event_payload::Traits<P>::kNone, "this event is published without a payload");
    static_assert(
        std::is_convertible_v<V&&, Value> && requires { Value{std::declval<V&&>()}; },
        "the payload is not of the event's type (or narrows to it)");
    const EventMessage msg{Value(std::forward<V>(payload))};
    notify(static_cast<const EventName&>(event), &msg);
  }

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

// Publishes a catalogue entry on the bus: EventManager::instance().notify(event, payload...).
template <class P, class... Payload>
void Publish(const Event<P>& event, Payload&&... payload) {
  EventManager::instance().notify(event, std::forward<Payload>(payload)...);
}
