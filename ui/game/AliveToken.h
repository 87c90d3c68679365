#pragma once
// Guards callbacks that may outlive their owner: a rewarded video's answer comes from the
// host between frames, possibly after the scene that asked for it is gone. An action wrapped
// by Guard runs only while the token (a member of the owner) still exists. A copied owner gets
// a token of its own, so a copy's callbacks never depend on the original.
#include <functional>
#include <memory>
#include <utility>

class AliveToken {
 public:
  AliveToken() = default;
  AliveToken(const AliveToken& /*other*/) {}
  AliveToken& operator=(const AliveToken& /*other*/) { return *this; }

  std::function<void()> Guard(std::function<void()> action) const {
    return [alive = std::weak_ptr<const bool>(alive_), action = std::move(action)] {
      if (alive.lock()) action();
    };
  }

 private:
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
