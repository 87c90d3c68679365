#pragma once
// The host application, simulated on the desktop in the same process. What it does:
//   - after the game's "Ads.InitRAD", and again after every video, reports a rewarded video
//     loaded (AdLoadSeconds later) through "HeartBeat.AdsStatus";
//   - plays a requested video through its VideoPresenter (a timed stand-in unless another is
//     set) and answers "Ads.OnRewardVideoFinish" or "Ads.OnRewardVideoCancel"; a request with
//     no video loaded, or while one plays, is answered with a cancel at once;
//   - on "Game.Setup" sends the store link and pushes the remote settings of remote.json;
//   - appends every call from the game to host.jsonl and every analytics message to
//     analytics.jsonl;
//   - logs vibration, and rumbles an open game controller.
// Everything it sends goes through Post, so the game hears it between frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostChannel.h"
#include "platform/HostSettings.h"
#include "platform/desktop/DesktopHostOptions.h"
#include "platform/desktop/JsonLinesFile.h"
#include "platform/desktop/TimedVideoPresenter.h"
#include "platform/desktop/VideoPresenter.h"

class DesktopHost : public engine::HostChannel {
 public:
  static constexpr const char* AnalyticsFileName = "analytics.jsonl";
  static constexpr const char* MessagesFileName = "host.jsonl";
  // Seconds on the host's clock; real (unscaled) game time unless a test gives its own.
  using Clock = std::function<double()>;

  DesktopHost(std::filesystem::path folder, DesktopHostOptions options, HostSettings settings, Clock clock = {});
  // For this run: the data folder (Application::PersistentDataPath()) with its
  // desktop-host.json, and the current host settings.
  static std::unique_ptr<DesktopHost> ForDataFolder();

  void CallStatic(std::string_view className, std::string_view method,
                  const std::vector<engine::HostArg>& args) override;

  // The presenter of videos that are not scripted (an overlay, once there is one).
  void SetVideoPresenter(std::unique_ptr<VideoPresenter> presenter);
  // The next video not yet scripted ends this way after VideoSeconds, whatever the presenter
  // would do. Calls queue up in order.
  void ScriptNextVideo(VideoPresenter::Result ending);

  bool IsVideoLoaded() const { return loaded_; }
  bool IsVideoPlaying() const { return playing_ != nullptr; }

 protected:
  void BeforeDeliver() override;

 private:
  void OnMessage(const std::string& name, const std::string& payload);
  void PlayVideo();
  void EndVideo(VideoPresenter::Result result);
  void StartLoading();
  void ReportAdsStatus();
  void PushSetup();
  void Vibrate(const engine::HostArg& milliseconds);
  double Now() const;

  std::filesystem::path folder_;
  DesktopHostOptions options_;
  HostSettings settings_;
  Clock clock_;
  JsonLinesFile messages_;
  JsonLinesFile analytics_;
  std::unique_ptr<VideoPresenter> presenter_;
  TimedVideoPresenter scripted_;
  VideoPresenter* playing_ = nullptr;
  bool initialised_ = false;
  bool loaded_ = false;
  bool loading_ = false;
  double loadedAt_ = 0.0;
};
