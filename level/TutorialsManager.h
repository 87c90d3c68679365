#pragma once
// The tutorial panels of level mode: the beginner lessons of levels 1 (how to hook), 2 (the
// perfect release, followed by the perfect-tap exercise) and 5 (the slow-down prop), a panel
// for the level that first brings a new kind of object, the key-level panel of level 14, the
// line-range lesson when the player keeps missing hooks, and the prompt while the game waits
// for the perfect tap.
//
// Panels are scene objects; opening one makes it active and fires its animator's "Show"
// (a panel without an animator just appears). They stay until their own controls close
// them; the close controls call OnTutorialClose. The perfect-tap prompt goes with the tap
// it asks for.
#include <array>
#include <string_view>

#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class TutorialsManager : public engine::Cloneable<TutorialsManager, MessageSystemBehaviour> {
 public:
  static constexpr int kHookLessonLevel = 1;
  static constexpr int kPerfectLessonLevel = 2;
  static constexpr int kSlowDownLessonLevel = 5;
  static constexpr int kKeyLevelPanelLevel = 14;

  // Set in the scene.
  engine::GameObject* TutorialTextForNewPlayer = nullptr;
  engine::GameObject* TutorialForLineRange = nullptr;
  engine::GameObject* TutorialForPerfect = nullptr;
  engine::GameObject* TutorialForDiffrentSizeNode = nullptr;
  engine::GameObject* TutorialForUnstableNode = nullptr;
  engine::GameObject* TutorialForSnipeNode = nullptr;
  engine::GameObject* TutorialForObstacle = nullptr;
  engine::GameObject* TutorialForAccelerateLine = nullptr;
  engine::GameObject* TutorialForAccelerateBall = nullptr;
  engine::GameObject* TutorialForDecelerateLine = nullptr;
  engine::GameObject* PerfectTapText = nullptr;
  engine::GameObject* TutorialForSlowDown = nullptr;
  engine::GameObject* TutorialForSkins = nullptr;
  engine::GameObject* TutorialForKeyLevel = nullptr;

  int CurrentLevelIndex = 0;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Bus handlers.
  void InitTutorials(int levelIndex);  // int level
  void WaitPerfectTap();
  void ShowTutorialForLineRangeDialog();
  void SetTutorialForSkinsStatus(bool on);  // bool
  // The perfect-tap prompt has been answered once the ball lets go: it goes with the tap
  // instead of lingering under the climbing view.
  void OnBallRelease();
  // "Game.Win": the hints in the world have done their work and would read through the win
  // panel; they go.
  void OnGameWin();

  // Bound to the close controls of the tutorial panels.
  void OnTutorialClose();

  // The panel of a name in the level-to-tutorial table; null for a name it does not know.
  engine::GameObject* PanelOfTutorial(std::string_view name) const;

 private:
  bool ShowBeginnerLesson(int level);
  // The hints that stand in the world rather than in a dialog.
  std::array<engine::GameObject*, 9> WorldHints() const;
  static void Open(engine::GameObject* panel);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&TutorialsManager::TutorialTextForNewPlayer, &TutorialsManager::TutorialForLineRange,
                         &TutorialsManager::TutorialForPerfect, &TutorialsManager::TutorialForDiffrentSizeNode,
                         &TutorialsManager::TutorialForUnstableNode, &TutorialsManager::TutorialForSnipeNode,
                         &TutorialsManager::TutorialForObstacle, &TutorialsManager::TutorialForAccelerateLine,
                         &TutorialsManager::TutorialForAccelerateBall, &TutorialsManager::TutorialForDecelerateLine,
                         &TutorialsManager::PerfectTapText, &TutorialsManager::TutorialForSlowDown,
                         &TutorialsManager::TutorialForSkins, &TutorialsManager::TutorialForKeyLevel);
};
