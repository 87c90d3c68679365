#pragma once
// The base of every component that handles bus events. Handlers registered through
// RegisterEvent leave the bus when the component is destroyed.
#include <map>
#include <string>

#include "core/EventManager.h"
#include "engine/scene/Component.h"

class MessageSystemBehaviour : public engine::Component {
 public:
  ~MessageSystemBehaviour() override;

  // Registers on the bus, then remembers the handler under its name. A second handler under
  // one name on one component is an error (logged and not remembered), after the bus has
  // already taken it.
  void RegisterEvent(const EventName& eventName, EventHandler action);
  // A catalogue entry: the method takes the entry's payload type (checked when this compiles).
  template <class P, auto M, class R>
  void RegisterEvent(const Event<P>& event, EventHandler::Bound<M, R> action) {
    RegisterEvent(static_cast<const EventName&>(event), action.template For<P>());
  }
  template <class P>
  void RegisterEvent(const Event<P>&, EventHandler) = delete;

  // Components that override OnDestroy call this one too.
  void OnDestroy() override;

  std::size_t RegisteredEventCount() const { return events.size(); }

 protected:
  MessageSystemBehaviour() = default;
  // A copy registers its own handlers when it wakes.
  MessageSystemBehaviour(const MessageSystemBehaviour& other) : engine::Component(other) {}

 private:
  void UnregisterAll();

  std::map<std::string, EventHandler, std::less<>> events;
};
