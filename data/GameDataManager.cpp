/*
 * Reads and writes the player's saved values through PlayerPrefs, with typed getters that cope
 * with keys never written. A one-argument getter asks the store first, then the defaults table
 * through FindDefault, then falls back to a zero value. The two-argument getters skip the table.
 * Setters go straight to the store, so this object caches nothing.
 */
#include "data/GameDataManager.h"

#include "core/SaturatingInt.h"
#include "data/GlobalConfig.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/SystemLanguage.h"

using engine::PlayerPrefs;

const GameDataManager::DefaultTable& GameDataManager::DataKey::Defaults() {
  // The variant alternative follows the literal: true is held as a bool and 0 as an int, which the
  // getters must tell apart.
  static const DefaultTable table{
      {Coins, 0},
      {NextLevel, 1},
      {IsSoundOn, true},
      {IsVibratorOn, true},
      {IsReducedMotionOn, false},
      {IsGhostOn, true},
      {CurrentLanguage, std::string(engine::SystemLanguageName(GlobalConfig::DefaultLanguage))},
      {ShowSkinStoreRedPoint, false},
      {ShowChallengeRedPoint, false},
      {OpenChestCount, 0},
      {FirstShowSelectPropsDialog, true},
      {CurrentLevelFailCount, 0},
      {SpinTimes, 0},
      {GameDesIndex, 0},
      {FirstOpenDate, std::string()},
      {CurrentAdjustedValue, 0},
      {LevelStartCount, 0},
      {CurrentLevelStartCount, 0},
  };
  return table;
}

GameDataManager& GameDataManager::Instance() {
  static GameDataManager instance;
  return instance;
}

// Building the table inside this constructor means it is completed before the instance, and so
// destroyed after it.
GameDataManager::GameDataManager() : Defaults(DataKey::Defaults()) {}

// The result points into the table, which is never altered, so it stays valid.
const GameDataManager::DefaultValue* GameDataManager::FindDefault(std::string_view key) const {
  const auto it = Defaults.find(key);
  return it == Defaults.end() ? nullptr : &it->second;
}

// A bool default stands for the int it is stored as, so reading a bool key as an int (as the
// skin store does) agrees with reading it as a bool.
int GameDataManager::GetIntValue(std::string_view key) const {
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetInt(key);
  const DefaultValue* value = FindDefault(key);
  if (value == nullptr) return 0;
  if (const int* i = std::get_if<int>(value)) return *i;
  if (const bool* b = std::get_if<bool>(value)) return *b ? 1 : 0;
  return 0;
}

bool GameDataManager::GetBoolValue(std::string_view key) const {
  // Only a stored 1 is true: a stored 2 reads as false here, though GetIntValue returns 2.
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetInt(key) == 1;
  const DefaultValue* value = FindDefault(key);
  if (value == nullptr) return false;
  if (const bool* b = std::get_if<bool>(value)) return *b;
  if (const int* i = std::get_if<int>(value)) return *i == 1;
  return false;
}

std::string GameDataManager::GetStringValue(std::string_view key) const {
  if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetString(key);
  const DefaultValue* value = FindDefault(key);
  if (value == nullptr) return {};
  if (const std::string* s = std::get_if<std::string>(value)) return *s;
  return {};
}

// For an unwritten NextLevel, a fallback of 5 gives 5, not the table's 1.
int GameDataManager::GetIntValue(std::string_view key, int defaultValue) const {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : defaultValue;
}

bool GameDataManager::GetBoolValue(std::string_view key, bool defaultValue) const {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) == 1 : defaultValue;
}

std::string GameDataManager::GetStringValue(std::string_view key, std::string_view defaultValue) const {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : std::string(defaultValue);
}

void GameDataManager::SetIntValue(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

int GameDataManager::AddIntValue(std::string_view key, int amount) {
  // The sum starts from the default when nothing is stored: adding 1 to an unwritten NextLevel
  // stores 2.
  const int value = SaturatingInt::Add(GetIntValue(key), amount);
  SetIntValue(key, value);
  return value;
}

void GameDataManager::SetBoolValue(std::string_view key, bool trueOrFalse) {
  PlayerPrefs::SetInt(key, trueOrFalse ? 1 : 0);
}

void GameDataManager::SetStringValue(std::string_view key, std::string_view value) {
  PlayerPrefs::SetString(key, value);
}
