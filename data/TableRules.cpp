/*
 * Builds the rule set for the game's own tables from the text ids in LanguageConfig, fixed skin
 * lists and a sprite lookup.
 */
#include "data/TableRules.h"

#include "data/LanguageConfig.h"
#include "engine/resources/Resources.h"

TableRules TableRules::Game() {
  TableRules rules;
  rules.textIds.assign(LanguageConfig::TextID::All.begin(), LanguageConfig::TextID::All.end());
  // Each of these must also be in textIds, since LanguageTableCheck tests the placeholder only
  // while going through that list.
  rules.formatTextIds = {LanguageConfig::TextID::completed_progress, LanguageConfig::TextID::gamechest_reward_coins,
                         LanguageConfig::TextID::level_mode_key_des, LanguageConfig::TextID::skin_won_at_level};
  rules.skinIds = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  rules.skinNames = {"Apple"};
  rules.spriteExists = [](std::string_view name) {
    return engine::Resources::FindImage("Res/BallSkin/" + std::string(name)).has_value();
  };
  return rules;
}
