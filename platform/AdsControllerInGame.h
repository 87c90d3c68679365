#pragma once
// Turns the game's rewarded-video requests on the bus into host messages and routes the
// host's answer back to whoever asked. A request waits for exactly one answer: the first
// finish or cancel settles it, and any answer after that (a second finish, a cancel after a
// finish, a finish nobody asked for) is logged and grants nothing.
#include <functional>
#include <string>

#include "core/EventMessage.h"
#include "engine/scene/Cloneable.h"

class AdsControllerInGame : public engine::Cloneable<AdsControllerInGame> {
 public:
  static constexpr const char* ObjectName = "AdsControllerInGame";
  static constexpr const char* FinishKey = "OnRewardVideoFinish";
  static constexpr const char* CancelKey = "OnRewardVideoCancel";

  AdsControllerInGame() = default;
  // A copy of the object is not a second controller: it starts unregistered, nothing pending.
  AdsControllerInGame(const AdsControllerInGame& other) : engine::Cloneable<AdsControllerInGame>(other) {}
  ~AdsControllerInGame() override;

  // Made on first use on a kept object of its own.
  static AdsControllerInGame& Instance();
  static AdsControllerInGame* Existing();

  // Once, at boot (after the heartbeat and the remote setting): handles "Ads.PlayRewardVideo"
  // on the bus, listens to the host's two outcomes, then sends "Ads.InitRAD".
  void Init();

  // The payload is the table {"OnRewardVideoFinish": std::function<void()>,
  // "OnRewardVideoCancel": std::function<void()>}. Its callbacks replace any pending ones and
  // the host is asked to play. Callers test HeartBeatStatus::IsRADValid first; this does not.
  void PlayRewardVideo(const PayloadTable& request);
  // Host answers (payload ignored).
  void OnRewardVideoFinish(const std::string& payload);
  void OnRewardVideoCancel(const std::string& payload);

  // A request is waiting for the host's answer.
  bool IsWaitingForOutcome() const { return waiting_; }

  void OnDestroy() override;

  std::function<void()> OnRewardVideoFinishAction;
  std::function<void()> OnRewardVideoCancelAction;

 private:
  void Settle();
  void Leave();
  bool initialised_ = false;
  bool waiting_ = false;
};
