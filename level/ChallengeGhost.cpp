#include "level/ChallengeGhost.h"

#include "data/GameDataManager.h"
#include "data/GameSceneConfig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"
#include "level/ChallengeBestTime.h"
#include "level/ChallengeGhostStore.h"
#include "level/GameController.h"

void ChallengeGhost::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void ChallengeGhost::Start() {
  ShowGhost(false);
  const GameSceneConfig& config = GameSceneConfig::Instance();
  if (config.Mode != GameMode::ChallengeMode || Rules == nullptr) {
    SetEnabled(false);
    return;
  }
  levelIndex_ = config.ChallengeLevelConfig.LevelIndex;
  bestAtStart_ = ChallengeBestTime::Stored(levelIndex_);
  recording_.Reserve();
  if (GameDataManager::Instance().GetBoolValue(GameDataManager::DataKey::IsGhostOn)) {
    best_ = ChallengeGhostStore::Load(levelIndex_, bestAtStart_);
  }
}

void ChallengeGhost::LateUpdate() {
  const Ball* ball = Rules->BallRef;
  if (ball == nullptr) return;
  const float time = Rules->UsedTime;
  Record(time, ball->transform().position());
  if (Rules->CurrentGameStatus == GameStatus::Win) KeepIfBest();
  Fly(time);
}

void ChallengeGhost::Record(float time, engine::Vec2 at) {
  // The first position seen is where the clock started.
  if (nextSample_ == 0) {
    recording_.Add(at);
    nextSample_ = 1;
    lastAt_ = at;
    return;
  }
  // The clock stands (a pause, a lost run waiting for its continue): only the place counts,
  // so a revive is where the path goes on from.
  if (time <= lastTime_) {
    lastAt_ = at;
    return;
  }
  const bool jumped = engine::Vec2::Distance(lastAt_, at) > GhostPath::kJumpUnits;
  // Each sample's time comes from its index, so no rounding adds up from one to the next.
  for (;;) {
    const float due = static_cast<float>(nextSample_) / GhostPath::kSamplesPerSecond;
    if (due > time) break;
    const float part = (due - lastTime_) / (time - lastTime_);
    if (!recording_.Add(jumped ? at : engine::Vec2::Lerp(lastAt_, at, part))) break;
    ++nextSample_;
  }
  lastTime_ = time;
  lastAt_ = at;
}

// The rules have just stored this run's time as the best when it beats the one the level
// started with: its path goes with it.
void ChallengeGhost::KeepIfBest() {
  if (kept_) return;
  kept_ = true;
  if (ChallengeBestTime::IsNewBest(bestAtStart_, Rules->UsedTime)) {
    ChallengeGhostStore::Save(levelIndex_, recording_, Rules->UsedTime);
  }
}

void ChallengeGhost::Fly(float time) {
  const std::optional<engine::Vec2> at = best_ ? best_->At(time) : std::nullopt;
  ShowGhost(at.has_value());
  if (!at) return;
  if (!dressed_) DressGhost();
  GhostBall->transform().SetPosition(*at);
}

void ChallengeGhost::ShowGhost(bool show) {
  if (GhostBall != nullptr && GhostBall->gameObject().activeSelf() != show) GhostBall->gameObject().SetActive(show);
}

// The player's ball as it looks in this level (its skin, its size), tinted and faint.
void ChallengeGhost::DressGhost() {
  dressed_ = true;
  const Ball* ball = Rules->BallRef;
  if (ball->BallDisplay != nullptr) {
    GhostBall->SetSprite(ball->BallDisplay->sprite());
    GhostBall->transform().SetLocalScale(ball->BallDisplay->transform().lossyScale());
  }
  GhostBall->SetColor(Tint);
}
