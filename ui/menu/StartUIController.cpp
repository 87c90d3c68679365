/*
 * Runs the start menu from saved settings and messages. Start places the decoration, shows the
 * saved switches, coins and next level, then opens whatever news other scenes left in
 * StartSceneConfig. Button handlers write settings through GameDataManager and reach sound and the
 * cross-scene canvas through the event bus. Dialogs share one show and hide path that also moves
 * the canvas buttons aside, while the rating dialog does the same through its own callback. The
 * decorative ball depends on Start having cached its body before FixedUpdate can push it.
 */
#include "ui/menu/StartUIController.h"

#include <string>

#include "core/AniEvent.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "data/StartSceneConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/EvaluationDialog.h"
#include "ui/menu/Loading.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;
using TextID = LanguageConfig::TextID;

namespace {

constexpr const char* kGameScene = "Game";

template <class P, class... Payload>
void Notify(const Event<P>& event, Payload&&... payload) {
  EventManager::instance().notify(event, std::forward<Payload>(payload)...);
}

GameDataManager& Data() { return GameDataManager::Instance(); }

// The menu holds no pointer to these two buttons, so both are asked for by message and move
// together.
void SetCanvasButtonsVisiable(bool visiable) {
  Notify(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, visiable);
  Notify(Events::GlobalCanvas::SetChallengeButtonVisiable, visiable);
}

void SetText(engine::ui::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

StartUIController::StartUIController(const StartUIController& other)
    : engine::Cloneable<StartUIController, MessageSystemBehaviour>(other) {
  // Copies only the members listed in kReferences. ballBody_ is not among them, so a copy has no
  // body to push until its own Start looks it up.
  engine::CopyReferences(*this, other);
}

void StartUIController::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void StartUIController::Awake() {
  RegisterEvent(Events::Game::RefreshCoins, EventHandler::Of<&StartUIController::RefreshCoins>(this));
}

void StartUIController::Start() {
  PlaceDecoration();
  const bool soundOn = Data().GetBoolValue(Key::IsSoundOn);
  Notify(Events::Sound::AlterVolume, soundOn ? 100 : 0);
  ShowSwitch(SoundButton, soundOn);
  ShowSwitch(VibratorButton, Data().GetBoolValue(Key::IsVibratorOn));
  ShowSwitch(ReducedMotionButton, Data().GetBoolValue(Key::IsReducedMotionOn));
  ShowSwitch(GhostButton, Data().GetBoolValue(Key::IsGhostOn));
  RefreshCoins();
  ShowNextLevel();
  StartSceneConfig& requests = StartSceneConfig::Instance();
  const bool allDone = requests.NeedShowInfoForFinishAllLevel;
  if (allDone) {
    // The request lives in a singleton that outlasts the scene; clearing it keeps the dialog from
    // opening again on the next visit.
    requests.NeedShowInfoForFinishAllLevel = false;
    SetExpectMoreLevelsDialogVisiable(true);
  }
  if (requests.NeedShowChallengeDialog) {
    requests.NeedShowChallengeDialog = false;
    Notify(Events::GlobalCanvas::SetChallengeDialogVisiable, true);
  }
  // With the all-levels-done news up they stay aside until it is closed.
  if (!allDone) SetCanvasButtonsVisiable(true);
  // One dialog at a time: the rating waits for a visit without other news.
  if (!allDone && EvaluationDialog::ShouldOffer()) OfferRating();
}

float StartUIController::CameraSizeFor(float screenWidth, float screenHeight) {
  // Keeps the visible world width the same on every screen: half the width is size * width /
  // height, which is 5 * 887 / 1920, about 2.31. A 1080 x 1920 screen gets a size of about 4.11,
  // and a 1080 x 2400 one about 5.13.
  return 5.0f * 887.0f / 1920.0f * (screenHeight / screenWidth);
}

void StartUIController::PlaceDecoration() {
  engine::Camera* camera = engine::Camera::main();
  if (camera != nullptr) {
    // Has to come before the node is placed, because ScreenToWorldPoint depends on the camera's
    // size.
    camera->SetOrthographicSize(
        CameraSizeFor(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
  }
  if (FalseNode != nullptr && UIOPosition != nullptr && camera != nullptr) {
    FalseNode->transform().SetPosition(camera->ScreenToWorldPoint(UIOPosition->ScreenCentre()));
  }
  if (FalseBall == nullptr) return;
  ballBody_ = FalseBall->GetComponent<engine::Rigidbody2D>();
  if (auto* joint = FalseBall->GetComponent<engine::DistanceJoint2D>()) joint->SetDistance(kFalseBallRope);
}

void StartUIController::Update() {
  // The line does not follow the objects by itself, so both ends are copied from their positions
  // each frame.
  if (Line == nullptr || FalseNode == nullptr || FalseBall == nullptr) return;
  Line->SetPosition(0, FalseNode->transform().position());
  Line->SetPosition(1, FalseBall->transform().position());
}

void StartUIController::FixedUpdate() {
  if (ballBody_ == nullptr || FalseNode == nullptr || FalseBall == nullptr) return;
  const engine::Vec2 d = FalseNode->transform().position() - FalseBall->transform().position();
  // A quarter turn of the rope direction gives the tangent of the circle. With the node 1.15
  // straight above the ball, d is (0, 1.15), push is (1.15, 0) and the force is (12, 0), driving
  // the ball counterclockwise.
  const engine::Vec2 push{d.y, -d.x};
  const float length = push.Length();
  // With ball and node at the same point there is no tangent, and the division below would be by
  // zero.
  if (length <= 0.0f) return;
  ballBody_->AddForce(push * (kFalseBallForce / length));
}

void StartUIController::RefreshCoins() {
  const std::string coins = std::to_string(Data().GetIntValue(Key::Coins));
  for (engine::ui::Label* label : CoinsTexts) SetText(label, coins);
}

void StartUIController::ShowNextLevel() {
  const int next = Data().GetIntValue(Key::NextLevel);
  // With 50 levels, 50 still shows its number, while 51, meaning all are done, leaves the label
  // empty.
  const bool playable = next >= 1 && next <= LevelsManager::Instance().LevelCount();
  SetText(LevelText,
          playable ? GameLanguagesManager::Instance().GetTextByTextID(TextID::level) + " " + std::to_string(next) : "");
}

void StartUIController::StartLevelsMode() {
  const int next = Data().GetIntValue(Key::NextLevel);
  const LevelsManager& levels = LevelsManager::Instance();
  // The saved number may run one past the last level, which has no map to load; the news dialog
  // opens instead.
  if (next > levels.LevelCount()) {
    SetExpectMoreLevelsDialogVisiable(true);
  } else {
    // The mode, number and map go into the shared config before the load is requested, so the
    // choice is complete when loading starts.
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = GameMode::LevelMode;
    config.LevelIndex = next;
    config.LevelConfig = levels.GetLevelModeMapConfig(next);
    Loading::LoadScene(kGameScene);
  }
  SetCanvasButtonsVisiable(false);
}

void StartUIController::GoAppStore() {
  // On Android the market scheme opens the store app, and the id selects this app's own page by
  // its package identifier.
  engine::Application::OpenURL("market://details?id=" + engine::Application::Identifier());
}

void StartUIController::OnSoundButtonClick() {
  Notify(Events::Sound::AlterVolume, FlipSwitch(SoundButton, Key::IsSoundOn) ? 100 : 0);
}

void StartUIController::OnVibratorButtonClick() { FlipSwitch(VibratorButton, Key::IsVibratorOn); }

void StartUIController::OnReducedMotionButtonClick() { FlipSwitch(ReducedMotionButton, Key::IsReducedMotionOn); }

void StartUIController::OnGhostButtonClick() { FlipSwitch(GhostButton, Key::IsGhostOn); }

bool StartUIController::FlipSwitch(engine::GameObject* button, std::string_view key) {
  // The saved value decides, not what the button shows, so the setting flips even when the button
  // is not wired.
  const bool on = !Data().GetBoolValue(key);
  Data().SetBoolValue(key, on);
  ShowSwitch(button, on);
  return on;
}

void StartUIController::ShowSwitch(engine::GameObject* button, bool on) {
  if (button == nullptr) return;
  if (engine::GameObject* child = button->FindChild("On")) child->SetActive(on);
  if (engine::GameObject* child = button->FindChild("Off")) child->SetActive(!on);
}

void StartUIController::SetSettingsDialogVisiable(bool visiable) { SetDialogVisiable(SettingsDialog, visiable); }

void StartUIController::SetExpectMoreLevelsDialogVisiable(bool visiable) {
  SetDialogVisiable(ExpectMoreLevels, visiable);
}

void StartUIController::CommonClickSound() { Notify(Events::Sound::CommonClick); }

void StartUIController::SetDialogVisiable(engine::GameObject* dialog, bool visiable) {
  // Returning here also leaves the canvas buttons as they are, so they are not hidden for a dialog
  // that cannot appear.
  if (dialog == nullptr) return;
  // The cross-scene canvas draws over the menu: its buttons step aside while a dialog is up.
  SetCanvasButtonsVisiable(!visiable);
  auto* animator = dialog->GetComponent<engine::Animator>();
  if (visiable) {
    // Activated before the trigger, so that the show animation starts on an active object.
    dialog->SetActive(true);
    if (animator != nullptr) animator->SetTrigger("Show");
    return;
  }
  if (animator != nullptr) animator->SetTrigger("Hide");
  auto* marks = dialog->GetComponent<AniEvent>();
  // Without the hide animation's mark nothing would ever switch it off.
  if (marks == nullptr || animator == nullptr) {
    dialog->SetActive(false);
    return;
  }
  // The dialog stays active while it animates out, and the mark in the hide animation runs this
  // handler to switch it off.
  marks->OnAniBegin = [dialog] { dialog->SetActive(false); };
}

void StartUIController::OfferRating() {
  // Leaves before MarkOffered, so a menu without the dialog does not use up the offer.
  if (RatingDialog == nullptr) return;
  GameLanguagesManager& texts = GameLanguagesManager::Instance();
  SetText(RatingTitle, texts.GetTextByTextID(TextID::title_in_evaluationdialog));
  SetText(RatingDes, texts.GetTextByTextID(TextID::des_in_evaluationdialog));
  SetText(RatingSubmit, texts.GetTextByTextID(TextID::submit_in_evaluationdialog));
  // Recorded when the dialog is shown, whatever the player then does with it.
  EvaluationDialog::MarkOffered();
  SetCanvasButtonsVisiable(false);
  // Set before showing, and gives back the buttons hidden just above. It captures nothing, so it
  // does not rely on this controller still existing.
  RatingDialog->OnDialogHideFinish = [] { SetCanvasButtonsVisiable(true); };
  RatingDialog->setDialogVisiable(true);
}
