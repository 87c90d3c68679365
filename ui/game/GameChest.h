#pragma once
// The chest of a won key level. It opens only for a rewarded video: the video pays the
// reward (GameUIController sets what OnOpenAction pays), the "Open" animation plays, and when
// it reports its end the content shows. The continue control appears after three seconds
// while the chest is closed, and again once the content is shown; it always goes on.
//   closed -(video watched)-> opening -(animation end)-> opened -(0.5 s)-> Opened, continue
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

class GameChest : public engine::Cloneable<GameChest> {
 public:
  static constexpr float kContinueDelay = 3.0f;
  static constexpr float kContentSeconds = 0.5f;
  static constexpr float kToastSeconds = 2.0f;

  engine::GameObject* ChestContent = nullptr;
  engine::ui::Image* ContentIcon = nullptr;
  engine::ui::Label* ContentDes = nullptr;
  engine::Animator* ChestAnic = nullptr;  // its object carries the AniEvent the "Open" clip calls
  engine::GameObject* OpenButton = nullptr;
  engine::ui::Label* ContinueText = nullptr;  // also the control for going on

  std::function<void()> OnOpenAction;
  std::function<void()> OnContinueAction;

  bool DidOpen = false;
  bool Opened = false;

  GameChest() = default;
  // A copy starts closed, without the actions of the original.
  GameChest(const GameChest& other);

  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The open button and the chest itself.
  void Tap();
  // The continue control: on without opening, or on after the content was shown.
  void Continue();
  // The opening animation has ended.
  void OnOpen();

 private:
  void OnRewardVideoFinish();
  void Leave();
  engine::Routine ShowContinueIfClosed();
  engine::Routine FinishOpening();

  // The video's answer may come after the scene is gone; it checks this first.
  std::shared_ptr<GameChest*> self_ = std::make_shared<GameChest*>(this);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&GameChest::ChestContent, &GameChest::ContentIcon, &GameChest::ContentDes,
                         &GameChest::ChestAnic, &GameChest::OpenButton, &GameChest::ContinueText);
};
