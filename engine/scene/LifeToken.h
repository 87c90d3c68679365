#pragma once
// Lets a callback that outlives its call site (a rewarded video, a host answer) find out
// whether the component that made it is still there before it touches it. The token dies
// with its owner; a copy of the owner (a clone) gets a token of its own, so a clone's
// callbacks never answer for the original.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<bool>(true)) {}
  LifeToken(const LifeToken& /*other*/) : LifeToken() {}
  // A token belongs to its owner: assigning another's changes nothing, itself included.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  LifeToken& operator=(const LifeToken& /*other*/) { return *this; }

  // fn, made to do nothing once this token is gone.
  std::function<void()> Guard(std::function<void()> fn) const {
    return Guard(std::move(fn), [] { return true; });
  }

  // fn, made to do nothing once this token is gone or alive() says no.
  template <class Alive>
  std::function<void()> Guard(std::function<void()> fn, Alive alive) const {
    return [watch = std::weak_ptr<bool>(alive_), fn = std::move(fn), alive = std::move(alive)] {
      if (!watch.expired() && alive() && fn) fn();
    };
  }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
