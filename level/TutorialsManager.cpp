/*
 * Answers bus events by showing and hiding tutorial objects of the scene. InitTutorials stores the
 * level number and chooses the panel: a built-in beginner lesson first, else the one the level
 * table names. Some lessons also send further events, to set the dark background, guide the first
 * throw or unlock a prop. The stored number is used again when a panel closes, and a release or a
 * win takes down hints still showing in the world.
 */
#include "level/TutorialsManager.h"

#include <map>
#include <string>

#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "data/PropsStatusJson.h"
#include "data/PropsType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

using Events = MessageSystemEvents;

namespace {

template <class P, class... Payload>
void Notify(const Event<P>& event, Payload&&... payload) {
  EventManager::instance().notify(event, std::forward<Payload>(payload)...);
}

const std::string& Text(std::string_view id) { return GameLanguagesManager::Instance().GetTextByTextID(id); }

}  // namespace

void TutorialsManager::Awake() {
  PropsStatusJson::Register();  // level 5 publishes the props table, and the level start before it
  using T = TutorialsManager;
  RegisterEvent(Events::Game::InitTutorials, EventHandler::Of<&T::InitTutorials>(this));
  RegisterEvent(Events::Game::WaitPerfectTap, EventHandler::Of<&T::WaitPerfectTap>(this));
  RegisterEvent(Events::Game::ShowTutorialForLineRangeDialog,
                EventHandler::Of<&T::ShowTutorialForLineRangeDialog>(this));
  RegisterEvent(Events::Game::SetTutorialForSkinsStatus, EventHandler::Of<&T::SetTutorialForSkinsStatus>(this));
  RegisterEvent(Events::Ball::OnReleaseConnectedTarget, EventHandler::Of<&T::OnBallRelease>(this));
  RegisterEvent(Events::Game::Win, EventHandler::Of<&T::OnGameWin>(this));
}

void TutorialsManager::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void TutorialsManager::InitTutorials(int levelIndex) {
  CurrentLevelIndex = levelIndex;
  // A beginner lesson wins: when it reports true, the && stops and the table is not asked, so one
  // level does not open both.
  if (!ShowBeginnerLesson(CurrentLevelIndex) && LevelsManager::DidLevelNeedShowTutorial(CurrentLevelIndex)) {
    Open(PanelOfTutorial(LevelsManager::GetTutorialType(CurrentLevelIndex)));
  }
  // Tested apart from the choice above, so this panel can open beside one from the table.
  if (CurrentLevelIndex == kKeyLevelPanelLevel) Open(TutorialForKeyLevel);
}

// Returns whether the level has a lesson of its own, even when that lesson's panel is not set in
// the scene.
bool TutorialsManager::ShowBeginnerLesson(int level) {
  switch (level) {
    case kHookLessonLevel:
      Open(TutorialTextForNewPlayer);
      Notify(Events::Game::SetBeginingMessage, Text("remind_hook_des_1"));
      Notify(Events::Game::HelpPlayerThrowAtRightDir);
      Notify(Events::Game::RemindUserToHookNode);
      Notify(Events::Game::SetUIBlackBgStatus, true);
      return true;
    case kPerfectLessonLevel:
      Open(TutorialForPerfect);
      Notify(Events::Game::SetUIBlackBgStatus, true);
      return true;
    case kSlowDownLessonLevel: {
      Open(TutorialForSlowDown);
      // A reference, not a copy: the prop has to be switched on in the shared scene config itself,
      // and the event then carries the whole table, not just this entry.
      std::map<PropsType, bool>& props = GameSceneConfig::Instance().PropsStatus;
      props[PropsType::Slow] = true;
      Notify(Events::Game::RefreshPropsUseStatus, props);
      return true;
    }
    default:
      return false;
  }
}

engine::GameObject* TutorialsManager::PanelOfTutorial(std::string_view name) const {
  // Built on each call, so it holds the panels as the members stand now, including after
  // RemapReferences has redirected them.
  const std::map<std::string_view, engine::GameObject*> panels{
      {"AccelerateLine", TutorialForAccelerateLine}, {"CommonNode2", TutorialForDiffrentSizeNode},
      {"AccelerateBall", TutorialForAccelerateBall}, {"Obstacle", TutorialForObstacle},
      {"DecelerateLine", TutorialForDecelerateLine}, {"UnstableNode", TutorialForUnstableNode},
  };
  const auto found = panels.find(name);
  // Null can also mean a known name whose panel was not set; Open ignores either.
  return found == panels.end() ? nullptr : found->second;
}

void TutorialsManager::WaitPerfectTap() {
  if (PerfectTapText != nullptr) PerfectTapText->SetActive(true);
}

void TutorialsManager::OnBallRelease() {
  if (PerfectTapText != nullptr && PerfectTapText->activeSelf()) PerfectTapText->SetActive(false);
}

void TutorialsManager::OnGameWin() {
  for (engine::GameObject* hint : WorldHints()) {
    if (hint != nullptr && hint->activeSelf()) hint->SetActive(false);
  }
}

std::array<engine::GameObject*, 9> TutorialsManager::WorldHints() const {
  // Dialog panels such as TutorialForLineRange are left out, so a win does not close them. The
  // array size must grow with the list; OnGameWin skips null entries.
  return {TutorialForDiffrentSizeNode, TutorialForUnstableNode,   TutorialForSnipeNode,
          TutorialForObstacle,         TutorialForAccelerateLine, TutorialForAccelerateBall,
          TutorialForDecelerateLine,   TutorialForKeyLevel,       PerfectTapText};
}

void TutorialsManager::ShowTutorialForLineRangeDialog() {
  Open(TutorialForLineRange);
  Notify(Events::Game::SetUIBlackBgStatus, true);
}

void TutorialsManager::SetTutorialForSkinsStatus(bool on) {
  if (TutorialForSkins != nullptr) TutorialForSkins->SetActive(on);
}

void TutorialsManager::OnTutorialClose() {
  // Closing the lesson of level 2 leads on to the perfect-tap exercise. This relies on
  // InitTutorials having stored the level; the starting value 0 matches no lesson.
  if (CurrentLevelIndex == kPerfectLessonLevel) Notify(Events::Game::PreparePerfectTap);
}

void TutorialsManager::Open(engine::GameObject* panel) {
  if (panel == nullptr) return;
  panel->SetActive(true);
  if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetTrigger("Show");
}
