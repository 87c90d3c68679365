#pragma once
// A list of listeners a control calls (a button's onClick, a toggle's onValueChanged):
//   button.onClick.AddListener([] { ... });
//   button.onClick.AddListener(hud, &GameUIController::SetPause);   // bound to a component
// A listener bound to a component follows Instantiate: the copy of a template's button calls
// the copied component when that component is inside the copied hierarchy. Listeners added
// while the event is being invoked run from the next invocation; removed ones stop at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"

namespace engine::ui {

template <class... Args>
class UIEvent {
 public:
  using Id = std::uint64_t;

  Id AddListener(std::function<void(Args...)> fn) {
    listeners_.push_back({nextId_, nullptr, [f = std::move(fn)](Component*, Args... a) { f(a...); }});
    return nextId_++;
  }
  template <class C, class... Params>
  Id AddListener(C& target, void (C::*method)(Params...)) {
    listeners_.push_back(
        {nextId_, &target, [method](Component* c, Args... a) { (static_cast<C*>(c)->*method)(a...); }});
    return nextId_++;
  }
  void RemoveListener(Id id) {
    for (auto& l : listeners_) {
      if (l.id == id) l.call = nullptr;
    }
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.call = nullptr;
  }
  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const auto& l : listeners_) n += l.call ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++invoking_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!listeners_[i].call) continue;
      Component* target = listeners_[i].target;
      if (target != nullptr && target->isDestroyed()) continue;
      auto call = listeners_[i].call;  // the list may grow while it runs
      call(target, args...);
    }
    if (--invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.call; });
  }

  // For the owning component's RemapReferences.
  void Remap(const CloneMap& map) {
    for (auto& l : listeners_) l.target = map.Map(l.target);
  }

 private:
  struct Listener {
    Id id;
    Component* target;
    std::function<void(Component*, Args...)> call;
  };
  std::vector<Listener> listeners_;
  Id nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace engine::ui
