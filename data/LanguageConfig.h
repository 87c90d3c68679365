/*
 * Loads the interface texts from CSV into one lookup table per language, and names the ids and
 * columns used for it. Both constructors that take a source let the CSVReader base take it in
 * first and then run Build, which creates the tables and passes the rows one by one to
 * AddRowTexts. That method reads the id column, then one text column per entry of Columns, and
 * files each text it gets under the id. The results sit in LanguageConfigs, a public member. The
 * ids and columns are compile-time constants and do not depend on a loaded source.
 */
#pragma once
// The text table: for each of the three interface languages, text id to text. Texts may
// hold commas (inside quotes) and line breaks (written as backslash-n); four of them are
// formats with one placeholder {0}: completed_progress, gamechest_reward_coins,
// level_mode_key_des and skin_won_at_level.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "data/CSVReader.h"
#include "engine/system/SystemLanguage.h"

// Columns drives the loading, so a fourth language needs a column name in Attribute and an entry
// in Columns, with the array size raised to 4; Build and AddRowTexts loop over that array and need
// no change. The ids in TextID are not consulted while loading: a row with an unlisted id is
// stored like the others.
class LanguageConfig : public CSVReader {
 public:
  // The constructors do not fall back to this path; whoever loads the table has to pass one.
  static constexpr const char* ResourcePath = "Data/CSV/BrivolCSV - Languages";

  using Texts = std::map<std::string, std::string, std::less<>>;
  using Tables = std::map<engine::SystemLanguage, Texts>;

  // These names must match the table's column names, since cells are fetched by name and not by
  // position. They stand before Columns because its initializer uses them.
  struct Attribute {
    // The key shared by the language tables. When the reader gives no value here, the row is
    // handled under the empty id, so once such a row has stored a text, the next one counts as a
    // repeat.
    static constexpr const char* TextId = "text_id";
    // When the reader gives no text for a language column, only that language goes without the
    // entry; the row's other texts are still stored.
    static constexpr const char* English = "english";
    static constexpr const char* Chinese = "chinese";
    static constexpr const char* Portuguese = "portuguese";
  };

  // Every id the game looks up; each must be present in all three languages.
  struct TextID {
    // In this struct the constant's name and its id are the same text, with continue_ as the one
    // exception. Lookups compare ids exactly, so a difference in case between a constant and its
    // row makes the text missing.
    static constexpr const char* challenge = "challenge";
    static constexpr const char* ball_style = "ball_style";
    static constexpr const char* settings = "settings";
    static constexpr const char* congratulations = "congratulations";
    static constexpr const char* expect_more_levels_content = "expect_more_levels_content";
    static constexpr const char* rate = "rate";
    static constexpr const char* level = "level";
    static constexpr const char* selected = "selected";
    static constexpr const char* pause = "pause";
    static constexpr const char* replay = "replay";
    static constexpr const char* quit = "quit";
    static constexpr const char* win_dialog_title = "win_dialog_title";
    static constexpr const char* fail_dialog_title = "fail_dialog_title";
    static constexpr const char* fail_dialog_des_3 = "fail_dialog_des_3";
    static constexpr const char* fail_dialog_des_4 = "fail_dialog_des_4";
    static constexpr const char* finish_dialog_new_score = "finish_dialog_new_score";
    static constexpr const char* newskin_dialog_title = "newskin_dialog_title";
    static constexpr const char* newskin_dialog_des = "newskin_dialog_des";
    static constexpr const char* try_new_skin = "try_new_skin";
    static constexpr const char* continue_game = "continue_game";
    static constexpr const char* reward_video_is_loading = "reward_video_is_loading";
    static constexpr const char* loading = "loading";
    static constexpr const char* tutorial_dif_size_ball = "tutorial_dif_size_ball";
    static constexpr const char* tutorial_unstable_node = "tutorial_unstable_node";
    static constexpr const char* tutorial_snipe_node = "tutorial_snipe_node";
    static constexpr const char* tutorial_obstacle = "tutorial_obstacle";
    static constexpr const char* tutorial_acc_line = "tutorial_acc_line";
    static constexpr const char* tutorial_dec_line = "tutorial_dec_line";
    static constexpr const char* tutorial_acc_ball = "tutorial_acc_ball";
    static constexpr const char* tutorial = "tutorial";
    static constexpr const char* ok = "ok";
    static constexpr const char* tutorial_newplayer_1_new_control = "tutorial_newplayer_1_new_control";
    static constexpr const char* tutorial_newplayer_2_new_control = "tutorial_newplayer_2_new_control";
    static constexpr const char* tutorial_newplayer_3 = "tutorial_newplayer_3";
    static constexpr const char* tutorial_newplayer_perfect = "tutorial_newplayer_perfect";
    static constexpr const char* perfect = "perfect";
    static constexpr const char* good = "good";
    static constexpr const char* not_bad = "not_bad";
    static constexpr const char* yes = "yes";
    static constexpr const char* no = "no";
    static constexpr const char* sure_to_buy_ball_style = "sure_to_buy_ball_style";
    static constexpr const char* not_enough_coins = "not_enough_coins";
    static constexpr const char* coins = "coins";
    static constexpr const char* level_mode_reward_title = "level_mode_reward_title";
    static constexpr const char* level_mode_reward_des = "level_mode_reward_des";
    static constexpr const char* level_mode_boss_title = "level_mode_boss_title";
    static constexpr const char* level_mode_boss_des = "level_mode_boss_des";
    static constexpr const char* level_mode_key_title = "level_mode_key_title";
    static constexpr const char* level_mode_key_des = "level_mode_key_des";
    static constexpr const char* free_coins = "free_coins";
    static constexpr const char* menu = "menu";
    static constexpr const char* play = "play";
    static constexpr const char* active = "active";
    static constexpr const char* choose_your_props = "choose_your_props";
    static constexpr const char* open = "open";
    // The underscore is needed because continue is a C++ keyword; the id in the table has none.
    static constexpr const char* continue_ = "continue";
    static constexpr const char* gamechest_new_skin = "gamechest_new_skin";
    static constexpr const char* gamechest_reward_coins = "gamechest_reward_coins";
    static constexpr const char* guidance_line = "guidance_line";
    static constexpr const char* slow_down = "slow_down";
    static constexpr const char* claim = "claim";
    static constexpr const char* reward = "reward";
    static constexpr const char* completed_progress = "completed_progress";
    static constexpr const char* challenge_win_dialog_title = "challenge_win_dialog_title";
    static constexpr const char* time_cost = "time_cost";
    static constexpr const char* title_in_evaluationdialog = "title_in_evaluationdialog";
    static constexpr const char* des_in_evaluationdialog = "des_in_evaluationdialog";
    static constexpr const char* submit_in_evaluationdialog = "submit_in_evaluationdialog";
    static constexpr const char* free = "free";
    static constexpr const char* skip = "skip";
    static constexpr const char* perfecttap_text_1 = "perfecttap_text_1";
    static constexpr const char* perfecttap_text_2 = "perfecttap_text_2";
    static constexpr const char* guidanceline_des_in_selectpropsdialogtutorial =
        "guidanceline_des_in_selectpropsdialogtutorial";
    static constexpr const char* slowdown_des_in_selectpropsdialogtutorial =
        "slowdown_des_in_selectpropsdialogtutorial";
    static constexpr const char* des_in_selectpropsdialogtutorial = "des_in_selectpropsdialogtutorial";
    static constexpr const char* slowdown_tutorial_text = "slowdown_tutorial_text";
    static constexpr const char* help_throw_des_1 = "help_throw_des_1";
    static constexpr const char* help_throw_des_2 = "help_throw_des_2";
    static constexpr const char* remind_hook_des_1 = "remind_hook_des_1";
    static constexpr const char* remind_hook_des_2 = "remind_hook_des_2";
    static constexpr const char* skin = "skin";
    static constexpr const char* spin = "spin";
    static constexpr const char* tap_use_guide = "tap_use_guide";
    static constexpr const char* tap_use_slow = "tap_use_slow";
    static constexpr const char* free_gift = "free_gift";
    static constexpr const char* game_des_boss = "game_des_boss";
    static constexpr const char* game_des_key = "game_des_key";
    static constexpr const char* game_des_reward = "game_des_reward";
    static constexpr const char* get_skin_via_coins = "get_skin_via_coins";
    static constexpr const char* tutorial_key_level = "tutorial_key_level";
    static constexpr const char* no_thanks = "no_thanks";
    static constexpr const char* skin_won_at_level = "skin_won_at_level";
    static constexpr const char* reduced_motion = "reduced_motion";
    static constexpr const char* skin_worn_none = "skin_worn_none";
    static constexpr const char* best_time = "best_time";
    static constexpr const char* challenge_ghost = "challenge_ghost";

    // The ids as one list, for code that has to go through them. A new constant must be added here
    // by hand and the size raised with it. One entry more than the size does not compile, but the
    // other slips do: a constant left out of the list is simply not visited, and a size of 97 with
    // 96 entries ends the array with an empty view.
    static constexpr std::array<std::string_view, 96> All{
        challenge,
        ball_style,
        settings,
        congratulations,
        expect_more_levels_content,
        rate,
        level,
        selected,
        pause,
        replay,
        quit,
        win_dialog_title,
        fail_dialog_title,
        fail_dialog_des_3,
        fail_dialog_des_4,
        finish_dialog_new_score,
        newskin_dialog_title,
        newskin_dialog_des,
        try_new_skin,
        continue_game,
        reward_video_is_loading,
        loading,
        tutorial_dif_size_ball,
        tutorial_unstable_node,
        tutorial_snipe_node,
        tutorial_obstacle,
        tutorial_acc_line,
        tutorial_dec_line,
        tutorial_acc_ball,
        tutorial,
        ok,
        tutorial_newplayer_1_new_control,
        tutorial_newplayer_2_new_control,
        tutorial_newplayer_3,
        tutorial_newplayer_perfect,
        perfect,
        good,
        not_bad,
        yes,
        no,
        sure_to_buy_ball_style,
        not_enough_coins,
        coins,
        level_mode_reward_title,
        level_mode_reward_des,
        level_mode_boss_title,
        level_mode_boss_des,
        level_mode_key_title,
        level_mode_key_des,
        free_coins,
        menu,
        play,
        active,
        choose_your_props,
        open,
        continue_,
        gamechest_new_skin,
        gamechest_reward_coins,
        guidance_line,
        slow_down,
        claim,
        reward,
        completed_progress,
        challenge_win_dialog_title,
        time_cost,
        title_in_evaluationdialog,
        des_in_evaluationdialog,
        submit_in_evaluationdialog,
        free,
        skip,
        perfecttap_text_1,
        perfecttap_text_2,
        guidanceline_des_in_selectpropsdialogtutorial,
        slowdown_des_in_selectpropsdialogtutorial,
        des_in_selectpropsdialogtutorial,
        slowdown_tutorial_text,
        help_throw_des_1,
        help_throw_des_2,
        remind_hook_des_1,
        remind_hook_des_2,
        skin,
        spin,
        tap_use_guide,
        tap_use_slow,
        free_gift,
        game_des_boss,
        game_des_key,
        game_des_reward,
        get_skin_via_coins,
        tutorial_key_level,
        no_thanks,
        skin_won_at_level,
        reduced_motion,
        skin_worn_none,
        best_time,
        challenge_ghost,
    };
  };

  // The languages that have tables, with the column each one is read from.
  static constexpr std::array<std::pair<engine::SystemLanguage, const char*>, 3> Columns{{
      {engine::SystemLanguage::English, Attribute::English},
      {engine::SystemLanguage::Chinese, Attribute::Chinese},
      {engine::SystemLanguage::Portuguese, Attribute::Portuguese},
  }};

  // Does not run Build, so LanguageConfigs has no tables at all until a loaded object is assigned
  // over this one.
  LanguageConfig() = default;
  // The base class is constructed before the body runs, so the rows are in place when Build asks
  // for RowCount.
  LanguageConfig(std::string_view path, int dataBeginRow);
  // Explicit, so a Text is not silently turned into a whole table where a LanguageConfig is
  // expected.
  explicit LanguageConfig(const Text& source);

  // Exactly the three languages above, each with its own table.
  Tables LanguageConfigs;

 private:
  // Creates the language tables before reading a row, so a source without texts still leaves three
  // empty tables instead of none. Reading starts at row 1; row 0 is not taken as text.
  void Build();
  // Checks the id against the tables of all languages before storing anything, so a repeated row
  // is dropped whole and never merged. If the first row for "play" gave English and Portuguese but
  // no Chinese, a second "play" row with the Chinese text is logged and skipped, and Chinese stays
  // without it. A row that gave no text in any language leaves no trace, so a later row with its
  // id is accepted.
  void AddRowTexts(int row);
};
