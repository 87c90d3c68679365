#pragma once
// Analytics is the host's business: the game names what happened on the bus, and this
// forwards each analytics event to the host under the same name, unchanged, unbuffered.
#include "data/ProcessWide.h"

class GameAnalyticsForPlatform : public ProcessWide<GameAnalyticsForPlatform> {
 public:
  GameAnalyticsForPlatform() = default;
  ~GameAnalyticsForPlatform();
  GameAnalyticsForPlatform(const GameAnalyticsForPlatform&) = delete;
  GameAnalyticsForPlatform& operator=(const GameAnalyticsForPlatform&) = delete;

  // The process-wide instance. The bus is made before it, so that the bus is still there when
  // this service leaves it at exit.
  static GameAnalyticsForPlatform& Instance();

  // Once, at boot: handles the four "Analytics." bus events for the life of the process.
  void Init();

  // Each sends its text to the host.
  void OnLevelStart(const std::string& levelId);
  void OnLevelFail(const std::string& levelId);
  void OnLevelComplete(const std::string& levelId);
  // Also called directly with the event name (the boot's "Game_Open").
  void CommonEvent(const std::string& name);

 private:
  bool initialised_ = false;
};
