#pragma once
// Reads the four tables into the managers, in the boot's order: levels (with the challenge
// unlock level and the level reward skins), skins, then texts, which is the first use of
// GameLanguagesManager, so the language key must be written before.

class TableLoader {
 public:
  static constexpr int ChallengeModeUnlockLevel = 20;

  // True when all four resources were found. Check them with TableValidator first: the
  // game cannot go on with broken tables.
  static bool LoadAll();
};
