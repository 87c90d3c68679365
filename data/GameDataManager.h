#pragma once
// The game's typed layer over the persistent store: booleans kept as ints, and a table of
// defaults so that a key never written reads as its declared value.
#include <map>
#include <string>
#include <string_view>
#include <variant>

class GameDataManager {
 public:
  using DefaultValue = std::variant<int, bool, std::string>;
  using DefaultTable = std::map<std::string, DefaultValue, std::less<>>;

  // Every key the game keeps between launches. Plain C strings, so that a family key is
  // built with `DataKey::UnlockBallSkinPre + id` and any constant passes as a string_view.
  struct DataKey {
    static constexpr const char* Coins = "GameDataManager.Coins";
    static constexpr const char* NextLevel = "GameDataManager.NextLevel";
    static constexpr const char* IsSoundOn = "GameDataManager.IsSoundOn";
    static constexpr const char* IsVibratorOn = "GameDataManager.IsVibratorOn";
    // No camera kick and no screen flashes in a level.
    static constexpr const char* IsReducedMotionOn = "GameDataManager.IsReducedMotionOn";
    static constexpr const char* IsGhostOn = "GameDataManager.IsGhostOn";
    static constexpr const char* CurrentBallSkin = "GameDataManager.CurrentBallSkin";
    static constexpr const char* CurrentLanguage = "GameDataManager.Language";
    static constexpr const char* ShowSkinStoreRedPoint = "GameDataManager.ShowSkinStoreRedPoint";
    static constexpr const char* ShowChallengeRedPoint = "GameDataManager.ShowChallengeRedPoint";
    static constexpr const char* OpenChestCount = "GameDataManager.OpenChestCount";
    static constexpr const char* FirstShowSelectPropsDialog = "GameDataManager.FirstShowSelectPropsDialog";
    static constexpr const char* CurrentLevelFailCount = "GameDataManager.CurrentLevelFailCount";
    static constexpr const char* SpinTimes = "GameDataManager.SpinTimes";
    static constexpr const char* GameDesIndex = "GameDataManager.GameDesIndex";
    static constexpr const char* FirstOpenDate = "GameDataManager.FirstOpenDate";
    static constexpr const char* CurrentAdjustedValue = "GameDataManager.CurrentAdjustedValue";
    static constexpr const char* LevelStartCount = "GameDataManager.LevelStartCount";
    static constexpr const char* CurrentLevelStartCount = "GameDataManager.CurrentLevelStartCount";
    // Followed by a skin id: the skin is owned (bool, no default).
    static constexpr const char* UnlockBallSkinPre = "GameDataManager.UnlockBallSkin-";
    // Followed by a challenge level's level_index text: its best time (string, no default;
    // readers pass "-1.00").
    static constexpr const char* ChallengeBestPre = "GameDataManager.ChallengeBestPre-";
    // + level_index: the path of that best run (level/GhostPath), at most 64 KB of text.
    static constexpr const char* ChallengeGhostPre = "GameDataManager.ChallengeGhostPre-";

    // Built on first use, never changed afterwards.
    static const DefaultTable& Defaults();
  };

  static GameDataManager& Instance();

  // The same table as DataKey::Defaults().
  const DefaultTable& Defaults;

  // Stored value; else the key's default; else 0 / false / "".
  int GetIntValue(std::string_view key) const;
  bool GetBoolValue(std::string_view key) const;
  std::string GetStringValue(std::string_view key) const;

  // Stored value, else the given fallback; the defaults table is not consulted.
  int GetIntValue(std::string_view key, int defaultValue) const;
  bool GetBoolValue(std::string_view key, bool defaultValue) const;
  std::string GetStringValue(std::string_view key, std::string_view defaultValue) const;

  void SetIntValue(std::string_view key, int value);
  // Adds to the value GetIntValue(key) gives, stopping at the int range's edges; returns the
  // value stored.
  int AddIntValue(std::string_view key, int amount);
  void SetBoolValue(std::string_view key, bool trueOrFalse);
  void SetStringValue(std::string_view key, std::string_view value);

 private:
  GameDataManager();
  const DefaultValue* FindDefault(std::string_view key) const;
};
