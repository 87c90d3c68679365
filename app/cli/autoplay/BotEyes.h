#pragma once
// Reads the screen for the bot: the ball, its line, the nodes, lanes, orbs and keys in view. It keeps what a
// player remembers between frames: how long the ball has hung on this node and which node
// it let go of last. It reads the scene and never changes it.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/cli/autoplay/BotView.h"
#include "app/cli/autoplay/SceneLookup.h"

namespace engine {
class Collider2D;
}
class Ball;
class Node;

class BotEyes {
 public:
  BotEyes();
  // Fills `view` for this frame; false when there is no ball or camera to look at.
  bool Look(BotView& view);
  // Hooks seen so far (a free ball catching a node), for the bot's record.
  int hooksSeen() const { return hooksSeen_; }
  // The ball looked at last, by its component's serial (a new scene's ball may take the freed
  // one's address); 0 before any.
  std::uint64_t ballSerial() const { return ballSerial_; }

 private:
  void LookAtBall(const Ball& ball, BotView& view);
  void RememberHook(BotView& view);
  void LookAround(BotView& view);
  // What a collider in view is to the bot, learnt the first time it is seen: map objects get
  // their parts and tags when they are built and keep them.
  enum class Kind { Lift, Key, Node, Other };
  struct Known {
    Kind kind = Kind::Other;
    const Node* node = nullptr;
  };
  Known Recognise(const engine::Collider2D& collider);
  static void AddLift(const engine::Collider2D& collider, BotView& view);
  static void AddKey(const engine::Collider2D& collider, BotView& view);

  SceneLookup ballObject_;
  SceneLookup rulesObject_;
  std::vector<engine::Collider2D*> found_;          // the view query's buffer, reused every frame
  std::unordered_map<std::uint64_t, Known> known_;  // by collider serial, for the ball's scene
  std::uint64_t ballSerial_ = 0;
  bool wasHooked_ = false;
  engine::Vec2 hookedNode_{};
  // The hooked ball's speed over the last frames, newest at speedAt_, to see the swing settle.
  std::array<float, 8> speeds_{};
  int speedAt_ = 0;
  int speedsSeen_ = 0;
  float hookedSince_ = 0.0f;
  bool hasLastReleased_ = false;
  engine::Vec2 lastReleased_{};
  int hooksSeen_ = 0;
};
