/*
 * Brings saved integers back into their allowed ranges. Run goes through the rules, reads each key
 * from PlayerPrefs, lets Repaired decide on a new value, then logs the change and writes it
 * through GameDataManager. Stored text is replaced by an int even when it spells a number in
 * range.
 */
#include "data/StoredValueRepair.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "data/GameDataManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "engine/system/LogText.h"

namespace {

using Key = GameDataManager::DataKey;

// Text of a whole number, however large; nothing for anything else.
std::optional<long long> WholeNumber(const std::string& text) {
  long long number = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no white space and takes no plus sign, so "+5", " 5" and "5x" all count as
  // not a number.
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (ptr != end || text.empty()) return std::nullopt;
  // With too many digits ptr still moves past the whole number, and the sign tells which end to
  // use; a 30-digit text for Coins becomes LLONG_MAX here and INT_MAX after clamping.
  if (ec == std::errc::result_out_of_range) return text.front() == '-' ? LLONG_MIN : LLONG_MAX;
  if (ec != std::errc()) return std::nullopt;
  return number;
}

// The sound value for what is stored; nothing when it is sound already.
std::optional<int> Repaired(const StoredValueRepair::Rule& rule, const engine::PlayerPrefs::Value& stored) {
  // The clamp works in long long because narrowing to int first could change a large number. In
  // the range 0 to 100, 250 gives 100 and -3 gives 0.
  const auto clamp = [&rule](long long n) { return static_cast<int>(std::clamp<long long>(n, rule.low, rule.high)); };
  if (const int* number = std::get_if<int>(&stored)) {
    if (*number >= rule.low && *number <= rule.high) return std::nullopt;
    return clamp(*number);
  }
  if (const auto number = WholeNumber(std::get<std::string>(stored))) return clamp(*number);
  // Not a number at all: the key's default, as if it had never been written.
  const auto& defaults = Key::Defaults();
  // The default is clamped as well, and a key without an int default falls back to the low end of
  // its range.
  const auto found = defaults.find(rule.key);
  const int* fallback = found == defaults.end() ? nullptr : std::get_if<int>(&found->second);
  return clamp(fallback != nullptr ? *fallback : rule.low);
}

std::string Shown(const engine::PlayerPrefs::Value& stored) {
  if (const int* number = std::get_if<int>(&stored)) return std::to_string(*number);
  return engine::log::Quoted(std::get<std::string>(stored));
}

}  // namespace

const std::vector<StoredValueRepair::Rule>& StoredValueRepair::Rules() {
  static const std::vector<Rule> rules{
      {Key::Coins, 0, INT_MAX},
      {Key::NextLevel, 1, INT_MAX},
      {Key::OpenChestCount, 0, INT_MAX},
      {Key::CurrentLevelFailCount, 0, INT_MAX},
      {Key::SpinTimes, 0, INT_MAX},
      {Key::GameDesIndex, 0, INT_MAX},
      {Key::CurrentAdjustedValue, 0, 100},
      {Key::LevelStartCount, 0, INT_MAX},
      {Key::CurrentLevelStartCount, 0, INT_MAX},
  };
  return rules;
}

int StoredValueRepair::Run() {
  int changed = 0;
  for (const Rule& rule : Rules()) {
    const engine::PlayerPrefs::Value* stored = engine::PlayerPrefs::Find(rule.key);
    if (stored == nullptr) continue;
    const std::optional<int> repaired = Repaired(rule, *stored);
    if (!repaired) continue;
    // The message reads the old value through stored, so it is built before SetIntValue writes the
    // key.
    engine::log::Warn(std::string("Saved data: \"") + rule.key + "\" held " + Shown(*stored) +
                      ", which the game never writes; repaired to " + std::to_string(*repaired));
    GameDataManager::Instance().SetIntValue(rule.key, *repaired);
    ++changed;
  }
  return changed;
}
