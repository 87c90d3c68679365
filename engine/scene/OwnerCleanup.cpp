#include "engine/scene/OwnerCleanup.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

// One list per kind of news, so that a destroyed object's every component costs only the
// calls that somebody wants.
struct Lists {
  std::vector<void (*)(const Component&)> componentStopped;
  std::vector<void (*)(const GameObject&)> objectGone;
  std::vector<void (*)()> collect;
};

Lists& L() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static auto* lists = new Lists();
  return *lists;
}

template <class F>
void AddIfSet(std::vector<F>& list, F callback) {
  if (callback != nullptr) list.push_back(callback);
}

// By index: a listener may be added while they run (a routine's frame, freed, kills a tween).
template <class F, class... A>
void Tell(const std::vector<F>& list, const A&... args) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i](args...);
}

}  // namespace

void OwnerCleanup::Add(const Listener& listener) {
  AddIfSet(L().componentStopped, listener.componentStopped);
  AddIfSet(L().objectGone, listener.objectGone);
  AddIfSet(L().collect, listener.collect);
}

void OwnerCleanup::ComponentStopped(const Component& owner) { Tell(L().componentStopped, owner); }
void OwnerCleanup::ObjectGone(const GameObject& owner) { Tell(L().objectGone, owner); }
void OwnerCleanup::Collect() { Tell(L().collect); }

}  // namespace engine
