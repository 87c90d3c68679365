#include "engine/scene/OwnerCleanup.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

std::vector<OwnerCleanup::Listener>& Listeners() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static auto* listeners = new std::vector<OwnerCleanup::Listener>();
  return *listeners;
}

// By index: a listener may be added while they run (a routine's frame, freed, kills a tween).
template <class F, class... A>
void Tell(F OwnerCleanup::Listener::*member, const A&... args) {
  for (std::size_t i = 0; i < Listeners().size(); ++i) {
    const F callback = Listeners()[i].*member;
    if (callback != nullptr) callback(args...);
  }
}

}  // namespace

void OwnerCleanup::Add(const Listener& listener) { Listeners().push_back(listener); }
void OwnerCleanup::ComponentStopped(const Component& owner) { Tell(&Listener::componentStopped, owner); }
void OwnerCleanup::ObjectGone(const GameObject& owner) { Tell(&Listener::objectGone, owner); }
void OwnerCleanup::Collect() { Tell(&Listener::collect); }

}  // namespace engine
