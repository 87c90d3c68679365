#pragma once
// What the host last reported about its advertisements. Everything is false (or empty) until
// the first report, so no video is offered before the host has one loaded.
#include <string>

#include "data/ProcessWide.h"

class HeartBeatStatus : public ProcessWide<HeartBeatStatus> {
 public:
  HeartBeatStatus() = default;
  ~HeartBeatStatus();
  HeartBeatStatus(const HeartBeatStatus&) = delete;
  HeartBeatStatus& operator=(const HeartBeatStatus&) = delete;

  // Once, at boot: listens to "HeartBeat.AdsStatus" and "HeartBeat.SetAppStoreURL".
  void Init();

  // "b,b,b,b": each flag is true exactly when its part is "1"; parts after the fourth are
  // ignored. Fewer than four parts is logged and changes nothing.
  void RegisterAdsStatus(const std::string& payload);
  void RegisterSetAppStoreURL(const std::string& payload);

  bool IsBADVisiable = false;
  bool IsBADValid = false;
  bool IsIADValid = false;
  // A rewarded video is loaded: screens test it before they offer or request one.
  bool IsRADValid = false;
  std::string AppStoreURL;

 private:
  bool initialised_ = false;
};
