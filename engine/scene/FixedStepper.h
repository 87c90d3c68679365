#pragma once
// A system run in every fixed step (the physics world). Per step the main loop calls
// BeforeFixedStep on every stepper, FixedUpdate on every active component, Step(dt), then
// AfterFixedStep (write poses back, deliver contacts).
namespace engine {

class FixedStepper {
 public:
  virtual ~FixedStepper() = default;
  virtual void BeforeFixedStep() {}
  virtual void Step(float dt) = 0;
  virtual void AfterFixedStep() {}
};

}  // namespace engine
