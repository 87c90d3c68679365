/*
 * Saves a run's path as text together with the time of that run, and gives it back only while that
 * time is still the level's best. Both directions use the same key and the same time format, which
 * the check in Load depends on.
 */
#include "level/ChallengeGhostStore.h"

#include "core/Log.h"
#include "data/GameDataManager.h"
#include "level/ChallengeBestTime.h"

std::string ChallengeGhostStore::Key(std::string_view levelIndex) {
  return std::string(GameDataManager::DataKey::ChallengeGhostPre) + std::string(levelIndex);
}

std::optional<GhostPath> ChallengeGhostStore::Load(std::string_view levelIndex, std::optional<float> best) {
  const std::string key = Key(levelIndex);
  const std::string text = GameDataManager::Instance().GetStringValue(key, "");
  if (text.empty()) {
    Log::i(key + ": no ghost stored; the challenge is played without one");
    return std::nullopt;
  }
  GhostPath::Decoded decoded = GhostPath::Decode(text);
  if (!decoded.path) {
    Log::w(key + ": the stored ghost is damaged (" + decoded.problem + "); the challenge is played without one");
    return std::nullopt;
  }
  // Times are compared as text because saving rounds them: a run of 12.346 is stored as "12.35",
  // and the best read back as 12.35 formats to the same text, while the raw numbers would differ.
  const std::string bestText = best ? ChallengeBestTime::Format(*best) : ChallengeBestTime::kNone;
  if (decoded.bestTime != bestText) {
    Log::w(key + ": the stored ghost is of a run of " + decoded.bestTime + "s, not of the best time " + bestText +
           "; the challenge is played without it");
    return std::nullopt;
  }
  return std::move(decoded.path);
}

void ChallengeGhostStore::Save(std::string_view levelIndex, const GhostPath& path, float seconds) {
  // A ghost stored earlier stays in place here; Load turns it down if its time is no longer the
  // best.
  if (path.Empty()) return;
  GameDataManager::Instance().SetStringValue(Key(levelIndex), path.Encode(ChallengeBestTime::Format(seconds)));
}
