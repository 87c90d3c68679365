/*
 * Plays the opening banner of levels whose configured mode has one. The show event reads the mode,
 * picks the banner, raises the input blocker and fires the animation; the animation's end mark
 * comes back through a callback, which takes both down and sends the finish event. The banner
 * travels inside that callback, so no member records which one is showing.
 */
#include "level/LevelModeHighlight.h"

#include "core/AniEvent.h"
#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

using Events = MessageSystemEvents;

namespace {

// The text with its one placeholder "{0}" replaced; a text without one is left as it is.
std::string Formatted(std::string text, const std::string& value) {
  const auto at = text.find("{0}");
  // The 3 is the length of "{0}": "Get {0}!" with "5" becomes "Get 5!".
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

void LevelModeHighlight::Awake() {
  RegisterEvent(Events::Game::ShowLevelContentHighlight,
                EventHandler::Of<&LevelModeHighlight::ShowLevelContentHighlight>(this));
}

void LevelModeHighlight::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

const std::string& LevelModeHighlight::GetTextByTextID(std::string_view id) {
  return GameLanguagesManager::Instance().GetTextByTextID(id);
}

engine::GameObject* LevelModeHighlight::BannerOf(const std::string& levelKind) const {
  if (levelKind == "1") return RewardLevelHighlight;
  if (levelKind == "2") return BossLevelHighlight;
  if (levelKind == "3") return KeysLevelHighlight;
  return nullptr;
}

void LevelModeHighlight::ShowLevelContentHighlight() {
  const CommonLevelConfig::Config& level = GameSceneConfig::Instance().LevelConfig;
  engine::GameObject* banner = BannerOf(level.Mode);
  // Such a level gets no finish event from here, so whoever asked must not wait for one.
  if (banner == nullptr) return;
  if (level.Mode == "3" && DesInKeysLevelHighlight != nullptr) {
    DesInKeysLevelHighlight->SetText(Formatted(GetTextByTextID("level_mode_key_des"), level.ExtraData));
  }
  if (InputObstacle != nullptr) InputObstacle->SetActive(true);
  banner->SetActive(true);
  auto* marks = banner->GetComponent<AniEvent>();
  auto* animator = banner->GetComponent<engine::Animator>();
  if (marks == nullptr || animator == nullptr) {
    // Nothing could ever end it: the level must not wait for ever.
    Log::e("the level banner \"" + banner->name() + "\" lacks its animator or AniEvent; it ends at once");
    OnBannerEnd(banner);
    return;
  }
  // Set before the trigger, so that the end mark cannot arrive with no handler in place. The
  // callback holds plain pointers: this component and the banner must both outlive the animation.
  marks->OnAniEnd = [this, banner] { OnBannerEnd(banner); };
  animator->SetTrigger("Show");
}

void LevelModeHighlight::OnBannerEnd(engine::GameObject* banner) {
  // Banner and blocker go first, so a listener that starts play on the event finds them already
  // gone.
  banner->SetActive(false);
  if (InputObstacle != nullptr) InputObstacle->SetActive(false);
  EventManager::instance().notify(Events::Game::LevelModeHighlightFinish);
}
