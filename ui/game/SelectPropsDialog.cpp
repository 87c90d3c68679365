/*
 * Runs the dialog in which the player switches on props before a level. A choice arrives through
 * ChooseProps or a rewarded video, is stored in GameSceneConfig::PropsStatus, redraws the rows and
 * then goes out on the event bus. The rows keep no state of their own: RefreshPropItems reads the
 * shared map each time. Nothing here switches a prop off again.
 */
#include "ui/game/SelectPropsDialog.h"

#include <map>
#include <string_view>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameSceneConfig.h"
#include "data/PropsStatusJson.h"
#include "data/PropsType.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"
#include "ui/game/PropItem.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

namespace {

void Analytics(std::string_view name) {
  EventManager::instance().notify(Events::Analytics::CommonEvent, std::string(name));
}

// Looks up with find, so asking about a prop that was never chosen gives false and adds no entry
// to the shared map.
bool IsOn(PropsType type) {
  const auto& status = GameSceneConfig::Instance().PropsStatus;
  const auto entry = status.find(type);
  return entry != status.end() && entry->second;
}

void SwitchOn(PropsType type) {
  GameSceneConfig& config = GameSceneConfig::Instance();
  config.PropsStatus[type] = true;
}

// Sends the whole map, not just the prop that changed, so listeners get the full state each time.
void PublishPropsStatus() {
  EventManager::instance().notify(Events::Game::RefreshPropsUseStatus, GameSceneConfig::Instance().PropsStatus);
}

}  // namespace

void SelectPropsDialog::Awake() {
  PropsStatusJson::Register();
  // The full size must be taken before the first refresh, which may shorten the dialog; Start and
  // later refreshes measure from it.
  if (DialogRect != nullptr) OriginDialogSize = DialogRect->sizeDelta();
}

// The frame after the dialog first shows: its rows follow the choice made so far.
void SelectPropsDialog::Start() { RefreshPropItems(); }

void SelectPropsDialog::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void SelectPropsDialog::Show() {
  Analytics("UI_Show_SelectPropsDialog");
  Analytics("UI_Show_GuidanceItem_Unlimited");
  Analytics("UI_Show_SlowItem_Unlimited");
  if (DialogRef != nullptr) DialogRef->setDialogVisiable(true);
  GameDataManager& data = GameDataManager::Instance();
  if (data.GetBoolValue(Key::FirstShowSelectPropsDialog)) {
    // The flag is cleared as the tutorial opens, not when it is closed, so leaving without the OK
    // control does not bring it back.
    data.SetBoolValue(Key::FirstShowSelectPropsDialog, false);
    if (TutorialRef != nullptr) TutorialRef->SetActive(true);
  }
}

void SelectPropsDialog::ChooseProps(const std::string& type) {
  if (type == "Guide") {
    Analytics("UseProps_Guide");
    UseGuideProps();
  } else if (type == "Slow") {
    Analytics("UseProps_Slow");
    UseSlowProps();
  }
}

void SelectPropsDialog::ChooseSlowPropsByAds() {
  if (UIController == nullptr) {
    Log::e("SelectPropsDialog: no GameUIController to ask for a video; the slow-down stays as it is");
    return;
  }
  // The controller's request drops a late answer, and this dialog lives and goes with its scene.
  UIController->RequestRewardVideo([this] {
    Analytics("UsePropsByAd_Slow");
    UseSlowProps();
  });
}

void SelectPropsDialog::Play() {
  if (DialogRef != nullptr) DialogRef->setDialogVisiable(false);
  EventManager::instance().notify(Events::Game::OnClickPlayInSelectPropsDialog);
}

void SelectPropsDialog::CloseTutorial() {
  if (TutorialRef != nullptr) TutorialRef->SetActive(false);
}

// The order matters: the map is changed first, because both the refresh and the published event
// read it.
void SelectPropsDialog::UseGuideProps() {
  SwitchOn(PropsType::Guide);
  RefreshPropItems();
  PublishPropsStatus();
}

void SelectPropsDialog::UseSlowProps() {
  SwitchOn(PropsType::Slow);
  RefreshPropItems();
  PublishPropsStatus();
}

void SelectPropsDialog::RefreshPropItems() {
  if (GuideItem != nullptr) GuideItem->ShowState(IsOn(PropsType::Guide));
  if (SlowItem != nullptr) SlowItem->ShowState(IsOn(PropsType::Slow));
  if (DialogRect == nullptr) return;
  const bool anyControl = (GuideItem != nullptr && GuideItem->IsActiveButtonShown()) ||
                          (SlowItem != nullptr && SlowItem->IsActiveButtonShown());
  // The height is worked out from the original size, not the current one, so repeated refreshes do
  // not add up: a dialog 600 high goes to 500 once no control is left, and stays at 500.
  DialogRect->SetSizeDelta(anyControl ? OriginDialogSize
                                      : engine::Vec2{OriginDialogSize.x, OriginDialogSize.y - kShorterBy});
}
