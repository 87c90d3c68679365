/*
 * Opens the chest through a chain of callbacks. A tap asks for a rewarded video; its finish
 * callback pays through OnOpenAction and fires the "Open" trigger; the end mark of that animation
 * shows the content and starts the short wait that sets Opened. DidOpen is set as soon as the
 * video is finished and blocks a second payment, while Opened comes last and lets a tap go on.
 */
#include "ui/game/GameChest.h"

#include <utility>

#include "core/AniEvent.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "engine/anim/Animator.h"
#include "engine/routine/Seconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/HeartBeatStatus.h"
#include "ui/game/ToastCanvas.h"

using Events = MessageSystemEvents;

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component != nullptr) component->gameObject().SetActive(active);
}

}  // namespace

// The flags, the actions and self_ are not copied, so the copy gets a token that points at itself.
GameChest::GameChest(const GameChest& other) : engine::Cloneable<GameChest>(other) {
  engine::CopyReferences(*this, other);
}

void GameChest::Start() {
  if (ChestAnic != nullptr) {
    if (auto* marks = ChestAnic->gameObject().GetComponent<AniEvent>()) marks->OnAniEnd = [this] { OnOpen(); };
  }
  SetActive(ContinueText, false);
  StartRoutine(ShowContinueIfClosed());
}

// Drops the owning pointer, so a video answer that arrives later cannot lock its weak copy and
// does nothing.
void GameChest::OnDestroy() { self_.reset(); }

engine::Routine GameChest::ShowContinueIfClosed() {
  co_await engine::Seconds(kContinueDelay);
  // Checked after the wait, because the video may have finished during it.
  if (!DidOpen) SetActive(ContinueText, true);
}

void GameChest::Tap() {
  if (!DidOpen) {
    if (!HeartBeatStatus::Instance().IsRADValid) {
      if (ToastCanvas::Instance != nullptr) {
        ToastCanvas::Instance->Show(GameLanguagesManager::Instance().GetTextByTextID("reward_video_is_loading"),
                                    kToastSeconds);
      }
      return;
    }
    std::weak_ptr<GameChest*> alive = self_;
    PayloadTable request;
    request["OnRewardVideoFinish"] = std::function<void()>([alive] {
      if (const auto chest = alive.lock()) (*chest)->OnRewardVideoFinish();
    });
    // A cancelled video changes nothing: the chest stays closed and can be tapped again.
    request["OnRewardVideoCancel"] = std::function<void()>([] {});
    EventManager::instance().notify(Events::Ads::PlayRewardVideo, std::move(request));
    return;
  }
  // Still opening: the content is not there to go on from yet.
  if (Opened) Leave();
}

void GameChest::Continue() { Leave(); }

void GameChest::Leave() {
  gameObject().SetActive(false);
  if (OnContinueAction) OnContinueAction();
}

void GameChest::OnRewardVideoFinish() {
  // A second answer for the same chest pays nothing more.
  if (DidOpen) return;
  // Set before the payment, so the check above already holds while OnOpenAction runs.
  DidOpen = true;
  if (ChestAnic != nullptr) ChestAnic->SetTrigger("Open");
  SetActive(ContinueText, false);
  SetActive(OpenButton, false);
  if (OnOpenAction) OnOpenAction();
  EventManager::instance().notify(Events::Analytics::CommonEvent, std::string("OpenChest"));
}

void GameChest::OnOpen() {
  SetActive(ChestContent, true);
  SetActive(ContentDes, true);
  if (ChestContent != nullptr) {
    engine::Transform& content = ChestContent->transform();
    // Read before the reset to 1, because it is the tween's target: content laid out at 0.8 starts
    // at 1 and shrinks to 0.8.
    const engine::Vec2 own = content.localScale();
    content.SetLocalScale(1.0f);
    engine::Tween::Scale(content, own, kContentSeconds);
  }
  StartRoutine(FinishOpening());
}

// Waits as long as the content's tween, so going on is offered only when it has settled.
engine::Routine GameChest::FinishOpening() {
  co_await engine::Seconds(kContentSeconds);
  Opened = true;
  SetActive(ContinueText, true);
}

void GameChest::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
