// Compiled by the EventTypes.* tests, once as it is (it must compile) and once per CHECK_*
// (each must fail with the message its test expects): the catalogue's payload types hold on
// both sides of the bus.
#include <string>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"

namespace {

using Events = MessageSystemEvents;

// One handler for each kind of parameter tried below; the bodies are empty because only the
// signatures are checked.
struct Listener {
  void OnLength(float) {}
  void OnText(const std::string&) {}
  void OnAnything() {}
  void OnInt(int) {}
  void OnMessage(const EventMessage*) {}
};

// Compiling the body is the whole check, so nothing here calls it, and maybe_unused quiets the
// warning that would bring.
[[maybe_unused]] void Uses(EventManager& bus, Listener& l) {
  bus.register_(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&Listener::OnLength>(&l));
  bus.register_(Events::Analytics::CommonEvent, EventHandler::Of<&Listener::OnText>(&l));
  bus.register_(Events::Ball::OnReleaseConnectedTarget, EventHandler::Of<&Listener::OnAnything>(&l));
  bus.register_(Events::Ball::OnAction, EventHandler::Of<&Listener::OnAnything>(&l));
  // A name given as plain text has no catalogue type, so its handler takes the whole message.
  bus.register_("Test.Plain", EventHandler::Of<&Listener::OnMessage>(&l));
  Publish(Events::Ball::SetBallLineMaxLength, 4.5f);
  Publish(Events::Analytics::CommonEvent, "PerfectAngle");
  Publish(Events::Ball::OnAction);
  Publish(Events::Game::ShowNotEnoughCoinsDialog);
  bus.notify("Test.Plain", EventMessage(3));
#if defined(CHECK_PublishWrongType)
  Publish(Events::Ball::SetBallLineMaxLength, std::string("far"));
#elif defined(CHECK_PublishNarrowing)
  // 4.5 is a double, while the 4.5f accepted above is a float.
  Publish(Events::Ball::SetBallLineMaxLength, 4.5);
#elif defined(CHECK_PublishPointerAsBool)
  // C++ turns a pointer into a bool by itself, so ordinary conversion rules would let this
  // through.
  Publish(Events::Game::SetFingerAni, &l);
#elif defined(CHECK_PublishAMessage)
  bus.notify(Events::Game::UpdateProgress, EventMessage(0.5f));
#elif defined(CHECK_PublishWithoutPayload)
  Publish(Events::Game::UpdateProgress);
#elif defined(CHECK_PublishPayloadOnEmpty)
  Publish(Events::Ball::OnAction, 1);
#elif defined(CHECK_HandlerWrongType)
  // A float would convert to int in an ordinary call; a handler's parameter has to match the
  // payload more strictly.
  bus.register_(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&Listener::OnInt>(&l));
#elif defined(CHECK_HandlerOfMessages)
  bus.register_(Events::Ball::SetBallLineMaxLength, EventHandler::Of<&Listener::OnMessage>(&l));
#elif defined(CHECK_HandlerOfPayloadOnEmpty)
  bus.register_(Events::Ball::OnAction, EventHandler::Of<&Listener::OnLength>(&l));
#endif
}

}  // namespace
