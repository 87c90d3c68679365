#pragma once
// The game's end of the text channel to the host application. Out: every message is one call
// of the host bridge class's static onEvent(name, payload). In: the host sends "name,payload"
// texts to the object named after the receiver setting; each is split at its first comma and
// handed to the listeners registered for that name, between frames.
//
// One process-wide instance, made on first use on a kept scene object. Listeners stay for the
// life of the process; services that die earlier (tests, shutdown) take theirs back with
// RemoveListenersOf.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "platform/HostListener.h"

namespace engine {
class HostChannel;
}

class HostMessageManager : public engine::Cloneable<HostMessageManager> {
 public:
  using ListenerSet = std::vector<HostListener>;

  HostMessageManager() = default;
  // A copy of the object is no second bridge: it starts without listeners and never receives.
  HostMessageManager(const HostMessageManager& other) : engine::Cloneable<HostMessageManager>(other) {}
  ~HostMessageManager() override;

  // Made on first use: a kept object named after HostSettings::ReceiverName, listening to
  // the current host channel (install the channel first).
  static HostMessageManager& Instance();
  // The instance if there is one; never makes it.
  static HostMessageManager* Existing();
  // Hand this channel's incoming messages to the bridge (a channel installed after the first
  // use of the bridge, in tests).
  static void ListenTo(engine::HostChannel& channel);

  static void SendMsg(std::string_view eventName, std::string_view msg);
  // The bridge class's static onEvent with the name and the payload, unchanged. Never fails
  // from the game's side: a host that throws is logged.
  static void SendMsgToAndroidPlatform(std::string_view eventName, std::string_view msg);

  // One whole message from the host.
  void OnEvent(const std::string& text);

  void RegisterEventListener(std::string_view eventName, HostListener listener);
  // Removes the given listener of that name; the others stay.
  void RemoveEventListener(std::string_view eventName, HostListener listener);
  void RemoveListenersOf(const void* receiver);
  std::size_t ListenerCount(std::string_view eventName) const;

  void OnDestroy() override;

  // Message name (exact, case-sensitive) to its listeners in registration order.
  std::map<std::string, ListenerSet, std::less<>> EventListeners;

 private:
  static void Receive(const std::string& text);
  void Forget();
};
