/*
 * Carries named text messages between the game and the host application. Outgoing messages go
 * straight from static functions to the host channel and need no instance. Incoming text enters at
 * Receive, which passes it to the one live instance, where OnEvent splits it and calls the
 * listeners stored under its name. Instance creates the bridge and connects it to the channel, so
 * no host message reaches a listener before that first call.
 */
#include "platform/HostMessageManager.h"

#include <exception>

#include "core/Log.h"
#include "engine/host/HostChannel.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "platform/HostSettings.h"

namespace {
HostMessageManager* instance = nullptr;
}  // namespace

HostMessageManager::~HostMessageManager() { Forget(); }

HostMessageManager& HostMessageManager::Instance() {
  if (instance != nullptr) return *instance;
  engine::GameObject& object = engine::GameObject::Create(HostSettings::Current().ReceiverName);
  engine::KeepAcrossLoads(object);
  // Assigned before ListenTo, so that Receive finds the bridge as soon as the channel can call it.
  instance = &object.AddComponent<HostMessageManager>();
  ListenTo(engine::HostChannel::Current());
  return *instance;
}

HostMessageManager* HostMessageManager::Existing() { return instance; }

// Through a plain function, so the channel never holds a pointer to a bridge that is gone.
void HostMessageManager::ListenTo(engine::HostChannel& channel) { channel.SetReceiver(&HostMessageManager::Receive); }

void HostMessageManager::Receive(const std::string& text) {
  if (instance == nullptr) {
    Log::e("Host message dropped, the bridge is gone: " + text);
    return;
  }
  instance->OnEvent(text);
}

void HostMessageManager::SendMsg(std::string_view eventName, std::string_view msg) {
  SendMsgToAndroidPlatform(eventName, msg);
}

void HostMessageManager::SendMsgToAndroidPlatform(std::string_view eventName, std::string_view msg) {
  engine::log::Debug("Host message sent: " + std::string(eventName) + "," + std::string(msg));
  // No exception leaves this block, so callers that have already changed their own state, such as
  // a pending video request, carry on when the host throws.
  try {
    engine::HostChannel::Current().CallStatic(HostSettings::Current().BridgeClassName, "onEvent",
                                              {std::string(eventName), std::string(msg)});
  } catch (const std::exception& failure) {
    Log::e("Host message " + std::string(eventName) + " could not be sent: " + failure.what());
  } catch (...) {
    Log::e("Host message " + std::string(eventName) + " could not be sent");
  }
}

void HostMessageManager::OnEvent(const std::string& text) {
  Log::i("Host message received: " + text);
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) {
    Log::e("Host message \"" + text + "\" has no comma, so no name; dropped");
    return;
  }
  // A view into text, valid for this call; the map's transparent comparison looks it up without
  // making a string. Only the first comma splits: "A,b,c" gives the name A and the payload "b,c",
  // and "A," gives an empty payload.
  const std::string_view name(text.data(), comma);
  const auto found = EventListeners.find(name);
  if (found == EventListeners.end()) return;
  const std::string payload = text.substr(comma + 1);
  // A copy: a listener may register or remove listeners while this message is delivered.
  const ListenerSet listeners = found->second;
  try {
    for (const HostListener& listener : listeners) listener(payload);
  } catch (const std::exception& failure) {
    Log::e("Host message " + std::string(name) + ": a listener failed (" + failure.what() +
           "); the listeners after it do not get this message");
  } catch (...) {
    Log::e("Host message " + std::string(name) + ": a listener failed; the listeners after it do not get this message");
  }
}

void HostMessageManager::RegisterEventListener(std::string_view eventName, HostListener listener) {
  auto found = EventListeners.find(eventName);
  if (found == EventListeners.end()) found = EventListeners.emplace(std::string(eventName), ListenerSet{}).first;
  for (const HostListener& known : found->second) {
    if (known == listener) return;
  }
  found->second.push_back(listener);
}

// Only the given listener leaves: taking the whole set would silently cut off every other
// service listening to that message.
void HostMessageManager::RemoveEventListener(std::string_view eventName, HostListener listener) {
  const auto found = EventListeners.find(eventName);
  if (found == EventListeners.end()) return;
  // The name stays in the map even with an empty set, which ListenerCount reports as 0 just like
  // an unknown name.
  std::erase(found->second, listener);
}

// Searches under every name, so a service need not remember what it registered. The receiver
// pointer is only compared, so a destructor can pass its own object.
void HostMessageManager::RemoveListenersOf(const void* receiver) {
  for (auto& [name, listeners] : EventListeners) {
    std::erase_if(listeners, [receiver](const HostListener& l) { return l.Receiver() == receiver; });
  }
}

std::size_t HostMessageManager::ListenerCount(std::string_view eventName) const {
  const auto found = EventListeners.find(eventName);
  return found == EventListeners.end() ? 0 : found->second.size();
}

void HostMessageManager::OnDestroy() { Forget(); }

void HostMessageManager::Forget() {
  // The check lets a copy die without disconnecting the real bridge. OnDestroy and the destructor
  // both come here; the second call finds nothing to clear.
  if (instance == this) instance = nullptr;
}
