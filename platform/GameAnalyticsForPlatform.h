#pragma once
// Analytics is the host's business: the game names what happened on the bus, and this
// forwards each analytics event to the host under the same name, unchanged, unbuffered.
#include "core/EventMessage.h"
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

  // Each reads the payload as text (absent: empty) and sends it to the host. A payload of
  // another type is logged and nothing is sent.
  void OnLevelStart(const EventMessage* msg);
  void OnLevelFail(const EventMessage* msg);
  void OnLevelComplete(const EventMessage* msg);
  // Also called directly, with a message holding the event name (the boot's "Game_Open").
  void CommonEvent(const EventMessage* msg);

 private:
  bool initialised_ = false;
};
