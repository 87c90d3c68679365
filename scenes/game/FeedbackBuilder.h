#pragma once
// Builds the level's feedback (level/FeedbackEffects): its particle pools, the "+1" texts and
// the screen flash, with the looks and amounts docs/feel.md gives the reasons for.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class FeedbackEffects;

class FeedbackBuilder {
 public:
  // The world pools go into the scene (the fall's splash rides with `camera`, which glides
  // back down for the restart); the flash goes last onto `canvas`, over every panel.
  static FeedbackEffects& Build(engine::GameObject& canvas, engine::Camera& camera);
};
