#pragma once
// What the game needs from its tables beyond their format. TableValidator checks the game's
// own rules by default; tests pass small rule sets so that a small table can be complete.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TableRules {
  // Ids that must be present, and non-empty, in every language.
  std::vector<std::string> textIds;
  // Of those, the format texts: every language's text must hold the placeholder {0}.
  std::vector<std::string> formatTextIds;
  // Skin ids that must exist (the level reward skins).
  std::vector<std::string> skinIds;
  // File names some skin must have (the wheel's special skin).
  std::vector<std::string> skinNames;
  // Whether the sprite "Res/BallSkin/" + name exists; empty: sprites are not checked.
  std::function<bool(std::string_view name)> spriteExists;

  // The game's rules, with sprites looked up through engine::Resources.
  static TableRules Game();
};
