#pragma once
// The bot's hand in the start menu: once per visit, after a short look at the menu, it closes
// any dialog the menu opened by itself (the rating offer, the all-levels-done news) and
// presses play, through the same event system a finger uses. When play only brings up the
// all-levels-done dialog it leaves the menu alone: there is nothing more to play.
#include <optional>

#include "engine/scene/FrameHooks.h"

class MenuPresser {
 public:
  // Frames the bot looks at a fresh menu before it acts (the dialogs' show animations end).
  static constexpr long long kLookFrames = 30;

  MenuPresser() = default;
  ~MenuPresser();
  MenuPresser(const MenuPresser&) = delete;
  MenuPresser& operator=(const MenuPresser&) = delete;

  void Attach();
  void Detach();
  void Step();

  int presses() const { return presses_; }

 private:
  std::optional<engine::FrameHooks::Id> hook_;
  bool inMenu_ = false;
  bool pressed_ = false;
  long long enteredFrame_ = 0;
  int presses_ = 0;
};
