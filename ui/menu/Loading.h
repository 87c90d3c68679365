#pragma once
// Every change between the start and game scenes after the boot goes through LoadScene: the
// mask closes over the screen (0.33 s, real time), a game description screen may show, the
// next scene loads behind it, and a second later the mask opens again. A description shows
// only on the way into a level of its kind (boss, key or reward), so that it tells of what
// comes next: not before the first level, not on the way back to the menu.
//
// One live instance, kept across loads and built by the boot only; a later copy destroys
// itself at once. While none exists (CanPlayAni false) LoadScene loads directly.
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class Loading : public engine::Cloneable<Loading> {
 public:
  static constexpr float kCloseSeconds = 0.33f;
  static constexpr float kOpenSeconds = 0.33f;
  static constexpr float kOpenDelay = 1.0f;
  // The mask's scale while the screen is uncovered.
  static constexpr float kOpenScale = 3000.0f;

  static Loading* Instance;
  static bool CanPlayAni;

  // Scaled from kOpenScale (uncovered) to 0 (covered) and back.
  engine::GameObject* Mask = nullptr;
  // What the mask reveals or covers; shown only during a transition.
  engine::GameObject* Masked = nullptr;
  // The three description screens: boss, key, reward.
  static constexpr int kBossDes = 0;
  static constexpr int kKeyDes = 1;
  static constexpr int kRewardDes = 2;
  std::vector<engine::GameObject*> AllGameDes;

  std::string TargetSceneName;
  int CurrentGameDesIndex = -1;  // -1: none shown

  Loading() = default;
  Loading(const Loading& other);

  static void LoadScene(std::string_view sceneName);
  // The description screen for a change to `sceneName` with the level now chosen in
  // GameSceneConfig, or -1 for none.
  static int DescriptionFor(std::string_view sceneName);

  // A transition is running (from the close to the end of the open).
  bool IsTransitioning() const { return transitioning_; }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void BeginTransition(std::string sceneName);
  void ShowGameDes();
  void OnClosed();
  void Open();
  void OnOpened();
  engine::Routine LoadTarget(std::string sceneName);

  bool transitioning_ = false;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&Loading::Mask, &Loading::Masked, &Loading::AllGameDes);
};
