/*
 * Changes scenes behind a closing and opening mask. LoadScene hands the name to the live instance,
 * and the steps then run as a chain: BeginTransition closes the mask, OnClosed starts the
 * LoadTarget coroutine, Open waits and uncovers the screen, and OnOpened cleans up. transitioning_
 * is held from the first step to the last so that two chains cannot overlap.
 */
#include "ui/menu/Loading.h"

#include "core/Log.h"
#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "engine/routine/Until.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Time.h"
#include "engine/tween/Tween.h"

Loading* Loading::Instance = nullptr;
bool Loading::CanPlayAni = false;

namespace {
constexpr std::string_view kGameSceneName = "Game";

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}
}  // namespace

Loading::Loading(const Loading& other) : engine::Cloneable<Loading>(other) { engine::CopyReferences(*this, other); }

void Loading::LoadScene(std::string_view sceneName) {
  if (!CanPlayAni || Instance == nullptr) {
    engine::SceneManager::LoadScene(sceneName);
    return;
  }
  Instance->BeginTransition(std::string(sceneName));
}

void Loading::Awake() {
  CanPlayAni = true;
  // One live instance: a later copy (a scene built again) removes itself at once.
  if (Instance != nullptr && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  // The coroutine and the tweens belong to this object and must outlive the scene they replace.
  engine::KeepAcrossLoads(gameObject());
}

void Loading::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Loading::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void Loading::BeginTransition(std::string sceneName) {
  // Without a mask the scene still changes, and transitioning_ stays false.
  if (Mask == nullptr) {
    Log::e("Loading: no mask is wired; '" + sceneName + "' loads without the transition");
    engine::SceneManager::LoadScene(sceneName);
    return;
  }
  // A second request during a transition only changes where it goes.
  TargetSceneName = std::move(sceneName);
  if (transitioning_) return;
  transitioning_ = true;
  ShowGameDes();
  SetActive(Mask, true);
  SetActive(Masked, true);
  // Real time matters here: a change requested from a paused game would otherwise never finish
  // closing.
  engine::Tween::Scale(Mask->transform(), {0.0f, 0.0f}, kCloseSeconds).SetRealTime().SetOnComplete([this] {
    OnClosed();
  });
}

void Loading::ShowGameDes() {
  const int index = DescriptionFor(TargetSceneName);
  // Kept so that OnOpened hides the same screen this method showed, even if the chosen level has
  // changed by then.
  CurrentGameDesIndex = index;
  if (index < 0) return;
  Log::i("Loading: description screen " + std::to_string(index) + " for " + TargetSceneName);
  if (static_cast<std::size_t>(index) < AllGameDes.size()) SetActive(AllGameDes[static_cast<std::size_t>(index)], true);
}

int Loading::DescriptionFor(std::string_view sceneName) {
  const GameSceneConfig& config = GameSceneConfig::Instance();
  // Reads the level chosen in GameSceneConfig, so callers must fill that in before LoadScene. In
  // level mode, kind "2" gives screen 0 and kind "3" gives screen 1.
  if (sceneName != kGameSceneName || config.Mode != GameMode::LevelMode) return -1;
  const std::string& kind = config.LevelConfig.Mode;
  if (kind == "2") return kBossDes;
  if (kind == "3") return kKeyDes;
  if (kind == "1") return kRewardDes;
  return -1;
}

void Loading::OnClosed() {
  // A change started from a paused or slowed game goes on at normal speed.
  engine::Time::SetTimeScale(1.0f);
  StartRoutine(LoadTarget(TargetSceneName));
}

// Takes the name by value: the coroutine's frame needs its own copy while it is suspended.
engine::Routine Loading::LoadTarget(std::string sceneName) {
  auto load = engine::SceneManager::LoadSceneAsync(sceneName);
  if (load) {
    // Named first: GCC 12 frees a capturing lambda written inside co_await too early.
    const auto loaded = [load] { return load->isDone() || load->isCancelled(); };
    co_await engine::Until(loaded);
  }
  Open();
}

void Loading::Open() {
  // The screen is clear about 1.33 s after loading ends: 1 s of delay, then 0.33 s of opening.
  engine::Tween::Scale(Mask->transform(), {kOpenScale, kOpenScale}, kOpenSeconds)
      .SetDelay(kOpenDelay)
      .SetRealTime()
      .SetOnComplete([this] { OnOpened(); });
}

void Loading::OnOpened() {
  // The sign is tested before the cast, since -1 as a size_t would become a huge index.
  if (CurrentGameDesIndex >= 0 && static_cast<std::size_t>(CurrentGameDesIndex) < AllGameDes.size()) {
    SetActive(AllGameDes[static_cast<std::size_t>(CurrentGameDesIndex)], false);
  }
  SetActive(Mask, false);
  SetActive(Masked, false);
  transitioning_ = false;
}
