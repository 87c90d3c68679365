#pragma once
// Every message name the game and the host application exchange. The host matches these
// texts exactly, so they never change; a few coincide with bus names but the two channels
// never cross by themselves.
struct HostMessageKeys {
  struct HeartBeat {
    static constexpr const char* AdsStatus = "HeartBeat.AdsStatus";
    static constexpr const char* SetAppStoreURL = "HeartBeat.SetAppStoreURL";
  };
  struct Game {
    static constexpr const char* Setup = "Game.Setup";
  };
  struct Analytics {
    static constexpr const char* LevelStart = "Analytics.LevelStart";
    static constexpr const char* LevelFail = "Analytics.LevelFail";
    static constexpr const char* LevelComplete = "Analytics.LevelComplete";
    static constexpr const char* CommonEvent = "Analytics.CommonEvent";
  };
  struct Ads {
    static constexpr const char* PlayRewardVideo = "Ads.PlayRewardVideo";
    static constexpr const char* OnRewardVideoFinish = "Ads.OnRewardVideoFinish";
    static constexpr const char* OnRewardVideoCancel = "Ads.OnRewardVideoCancel";
    static constexpr const char* InitRAD = "Ads.InitRAD";
  };
  struct RemoteConfig {
    static constexpr const char* UpdateEasyControllerCfg = "RemoteConfig.UpdateEasyControllerCfg";
    static constexpr const char* UpdateNoFailPanelCfg = "RemoteConfig.UpdateNoFailPanelCfg";
  };
};
