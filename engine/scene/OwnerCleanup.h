#pragma once
// How the systems that keep work for objects (routines, tweens, animators) hear that its owner
// stopped or went, and when the end of the frame frees, without the scene runtime knowing them.
// A system adds itself when it first holds any work (before that it has nothing to clean up);
// listeners run in the order they were added, and one added while they run joins that run.
namespace engine {

class Component;
class GameObject;

class OwnerCleanup {
 public:
  struct Listener {
    // The component was deactivated, destroyed or freed: its work ends without callbacks.
    void (*componentStopped)(const Component& owner) = nullptr;
    // The object was destroyed or freed: the work it owns ends without callbacks.
    void (*objectGone)(const GameObject& owner) = nullptr;
    // The end of the frame (and a scene load): free what has ended.
    void (*collect)() = nullptr;
  };
  static void Add(const Listener& listener);

  // The scene runtime.
  static void ComponentStopped(const Component& owner);
  static void ObjectGone(const GameObject& owner);
  static void Collect();
};

}  // namespace engine
