#pragma once
// The banner at the start of a reward, boss or key level. While it plays, a full-screen
// blocker keeps taps from the game; when the banner's animation reaches its end mark the
// banner and the blocker go and "Game.LevelModeHighlightFinish" lets the level begin.
#include <string>

#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

class LevelModeHighlight : public engine::Cloneable<LevelModeHighlight, MessageSystemBehaviour> {
 public:
  // Set in the scene. Each banner carries an animator with "Show", whose clip ends with the
  // mark "aniEnd", and an AniEvent.
  engine::GameObject* InputObstacle = nullptr;
  engine::GameObject* BossLevelHighlight = nullptr;
  engine::GameObject* RewardLevelHighlight = nullptr;
  engine::GameObject* KeysLevelHighlight = nullptr;
  engine::ui::Label* DesInKeysLevelHighlight = nullptr;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void ShowLevelContentHighlight();
  // The banner of a level kind ("1", "2", "3"); null for any other kind.
  engine::GameObject* BannerOf(const std::string& levelKind) const;

  static const std::string& GetTextByTextID(std::string_view id);

 private:
  void OnBannerEnd(engine::GameObject* banner);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&LevelModeHighlight::InputObstacle, &LevelModeHighlight::BossLevelHighlight,
                         &LevelModeHighlight::RewardLevelHighlight, &LevelModeHighlight::KeysLevelHighlight,
                         &LevelModeHighlight::DesInKeysLevelHighlight);
};
