#include "data/CustomConfig.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SaturatingInt.h"
#include "data/GameDataManager.h"
#include "data/GlobalConfig.h"
#include "engine/system/NumberText.h"

namespace {
using Key = GameDataManager::DataKey;
GameDataManager& Data() { return GameDataManager::Instance(); }
}  // namespace

// True from NextLevel 3 on. Winning level 2 already passes in OnGameFinish, since NextLevel has
// moved by then.
bool CustomConfig::PastNewcomerLevels() { return Data().GetIntValue(Key::NextLevel) > NewPlayerLevelCount; }

// d as stored: an integer percentage. A value outside 0..100 (an edited or damaged save)
// is named in the log and brought back into range.
float CustomConfig::StoredValue() {
  const int stored = Data().GetIntValue(Key::CurrentAdjustedValue);
  if (stored < 0 || stored > 100) {
    Log::e(std::string("CustomConfig: the stored ") + Key::CurrentAdjustedValue + " " + std::to_string(stored) +
           " is outside 0..100; using " + std::to_string(std::clamp(stored, 0, 100)));
  }
  return static_cast<float>(std::clamp(stored, 0, 100)) / 100.0f;
}

// Truncated, not rounded: a d of 0.57 is kept as 57 (float arithmetic gives exactly 57).
// Start counts that disagree with the levels won (an edited save) can carry d past either
// end, and a float beyond the int range has no int to become: d stays within 0..1.
void CustomConfig::Store(float d) {
  d = d >= 0.0f ? std::min(d, 1.0f) : 0.0f;  // also NaN to 0
  AdjustedValue = d;
  Data().SetIntValue(Key::CurrentAdjustedValue, static_cast<int>(d * 100.0f));
}

void CustomConfig::OnGameBegin() {
  if (PastNewcomerLevels()) AddCurrentLevelStartCount();
  AdjustedValue = StoredValue();
  Log::i("OnGameBegin Current AdjustedValue:" + FloatText(AdjustedValue));
}

void CustomConfig::OnGameRestart() {
  const bool counted = PastNewcomerLevels();
  if (counted) AddCurrentLevelStartCount();
  float d = StoredValue();
  if (counted) {
    const float rate = GetDesignWinPercentage();
    Log::i("designWinPercentage:" + FloatText(rate));
    // The lower the win rate, the larger the drop. At the second start of a level the rate is 0,
    // so d falls by the full Step, for example from 0.5 to 0.4.
    d = std::max(0.0f, d - (1.0f - rate) * Step);
  }
  Store(d);
  Log::i("OnGameRestart Current AdjustedValue:" + FloatText(d));
}

void CustomConfig::OnGameFinish() {
  if (PastNewcomerLevels()) {
    GameDataManager& data = Data();
    data.AddIntValue(Key::LevelStartCount, data.GetIntValue(Key::CurrentLevelStartCount));
    data.SetIntValue(Key::CurrentLevelStartCount, 0);
    Store(std::min(1.0f, StoredValue() + Step * GetDesignWinPercentage()));
  }
  Log::i("OnGameFinish Current AdjustedValue:" + FloatText(AdjustedValue));
}

void CustomConfig::AddCurrentLevelStartCount() { Data().AddIntValue(Key::CurrentLevelStartCount, 1); }

float CustomConfig::GetDesignWinPercentage() const {
  const int totalStarts = Data().GetIntValue(Key::LevelStartCount);
  const int levelStarts = Data().GetIntValue(Key::CurrentLevelStartCount);
  // NextLevel is one past the last level won, so the levels won after the newcomer stretch
  // are NextLevel - (NewPlayerLevelCount + 1).
  const int wonAfterNewcomer = SaturatingInt::Add(Data().GetIntValue(Key::NextLevel), -(NewPlayerLevelCount + 1));
  const float overall =
      totalStarts >= 1 ? static_cast<float>(wonAfterNewcomer) / static_cast<float>(totalStarts) : -1.0f;
  // Integer quotient on purpose: won at the first start (1) or not (0).
  const float current = levelStarts <= 0 ? -1.0f : static_cast<float>(1 / levelStarts);
  if (overall < 0.0f && current < 0.0f) return 1.0f;
  if (overall < 0.0f && current > 0.0f) return current;
  if (overall > 0.0f && current < 0.0f) return overall;
  if (overall > 0.0f && current > 0.0f)
    return current * CurrentLevelDataWeights + overall * (1.0f - CurrentLevelDataWeights);
  return 0.0f;
}

float CustomConfig::GetBallLineMaxLength(GameMode mode) const {
  constexpr float kChallengeLength = 1.0f;
  if (mode == GameMode::ChallengeMode) return kChallengeLength;
  // Linear between the two limits: d = 0 gives the maximum, d = 1 the minimum.
  return GlobalConfig::DefaultBallLineMinLength +
         (1.0f - AdjustedValue) * (GlobalConfig::DefaultBallLineMaxLength - GlobalConfig::DefaultBallLineMinLength);
}

float CustomConfig::GetNodeForce(int nodeSize, GameMode mode) const {
  float base = 0.0f;
  if (nodeSize == 1) base = 1.0f;
  if (nodeSize == 2) base = 2.0f;
  if (nodeSize == 3) base = 4.0f;
  const float hardness = mode == GameMode::ChallengeMode ? 1.0f : AdjustedValue;
  // Size 2 at d = 0.5 gives 2 + (8 - 2) * 0.5 = 5.
  return base + (4.0f * base - base) * hardness;
}

std::string CustomConfig::FloatText(float value) { return engine::NumberText::Format(value); }
