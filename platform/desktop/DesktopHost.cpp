/*
 * Plays the part of the host application on a desktop. CallStatic records a call and routes it,
 * and OnMessage sorts bridge events into analytics, video and setup requests. A video goes from
 * loading to loaded to playing and back to loading: StartLoading sets a deadline, BeforeDeliver
 * watches it and polls the playing video, and EndVideo posts the outcome and starts the next load.
 * Answers leave through Post as "name,payload" texts.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Time.h"
#include "platform/HostMessageKeys.h"
#include "platform/desktop/RemoteSettingsFile.h"

namespace {

constexpr const char* kOnEvent = "onEvent";
constexpr const char* kVibrator = "vibrator";

// The game splits at the first comma, so the payload may hold commas but the name may not:
// "HeartBeat.AdsStatus,0,0,0,1" arrives as that name with "0,0,0,1".
std::string Message(std::string_view name, std::string_view payload) {
  return std::string(name) + "," + std::string(payload);
}

// Only when the game has the controller subsystem running: the simulation opens nothing.
void Rumble(int milliseconds) {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  constexpr Uint16 kStrength = 0x7FFF;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Null for a controller that has not been opened; such a one is skipped.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad != nullptr) SDL_GameControllerRumble(pad, kStrength, kStrength, static_cast<Uint32>(milliseconds));
  }
}

}  // namespace

// The initialisers read folder_ and options_ because the parameters have been moved from by then,
// so both members must be declared before the ones built from them. An empty clock falls back to
// the engine's unscaled time.
DesktopHost::DesktopHost(std::filesystem::path folder, DesktopHostOptions options, HostSettings settings, Clock clock)
    : folder_(std::move(folder)),
      options_(std::move(options)),
      settings_(std::move(settings)),
      clock_(clock ? std::move(clock) : Clock([] { return engine::Time::unscaledTimeAsDouble(); })),
      messages_(folder_ / MessagesFileName),
      analytics_(folder_ / AnalyticsFileName),
      presenter_(std::make_unique<TimedVideoPresenter>(options_.VideoSeconds)),
      scripted_(options_.VideoSeconds) {}

std::unique_ptr<DesktopHost> DesktopHost::ForDataFolder() {
  const std::filesystem::path folder = engine::Application::PersistentDataPath();
  return std::make_unique<DesktopHost>(folder, DesktopHostOptions::FromFile(folder / DesktopHostOptions::FileName),
                                       HostSettings::Current());
}

void DesktopHost::SetVideoPresenter(std::unique_ptr<VideoPresenter> presenter) {
  if (presenter == nullptr) {
    Log::e("DesktopHost: no video presenter given; keeping the one it has");
    return;
  }
  // The next line destroys the old presenter, so playing_ would dangle if it pointed there. A
  // scripted video plays from scripted_ and carries on.
  if (playing_ == presenter_.get()) playing_ = nullptr;
  presenter_ = std::move(presenter);
}

void DesktopHost::ScriptNextVideo(VideoPresenter::Result ending) {
  if (ending == VideoPresenter::Result::Playing) {
    Log::e("DesktopHost: a scripted video must finish or cancel; ignored");
    return;
  }
  // Queued endings are used in order, one per video, before the presenter gets a turn.
  options_.ScriptedVideos.push_back(ending);
}

double DesktopHost::Now() const { return clock_(); }

void DesktopHost::CallStatic(std::string_view className, std::string_view method,
                             const std::vector<engine::HostArg>& args) {
  const auto text = [&args](std::size_t i) { return std::get_if<std::string>(&args[i]); };
  // The size test must precede text(0) and text(1), which index args unchecked.
  const bool isEvent = className == settings_.BridgeClassName && method == kOnEvent && args.size() == 2 &&
                       text(0) != nullptr && text(1) != nullptr;
  if (isEvent) {
    messages_.Append({{"frame", engine::Time::frameCount()}, {"name", *text(0)}, {"payload", *text(1)}});
    OnMessage(*text(0), *text(1));
    return;
  }
  nlohmann::json written = nlohmann::json::array();
  for (const engine::HostArg& arg : args) {
    // Each argument keeps its own type, so a vibration of 50 is recorded as a number and not as
    // text.
    std::visit([&written](const auto& value) { written.push_back(value); }, arg);
  }
  messages_.Append(
      {{"frame", engine::Time::frameCount()}, {"class", className}, {"method", method}, {"args", written}});
  if (className == settings_.UtilClassName && method == kVibrator && args.size() == 1) {
    Vibrate(args[0]);
    return;
  }
  Log::e("DesktopHost: the host has no " + std::string(className) + "." + std::string(method) + " taking " +
         std::to_string(args.size()) + " argument(s); the call is dropped");
}

void DesktopHost::OnMessage(const std::string& name, const std::string& payload) {
  if (name.starts_with("Analytics.")) {
    analytics_.Append({{"frame", engine::Time::frameCount()},
                       {"time", engine::Clock::LocalStampText()},
                       {"name", name},
                       {"payload", payload}});
    return;
  }
  if (name == HostMessageKeys::Ads::InitRAD) {
    if (initialised_) {
      Log::e("DesktopHost: Ads.InitRAD again; the host initialises its videos once");
      return;
    }
    initialised_ = true;
    StartLoading();
    return;
  }
  if (name == HostMessageKeys::Ads::PlayRewardVideo) return PlayVideo();
  if (name == HostMessageKeys::Game::Setup) return PushSetup();
  Log::e("DesktopHost: unknown message \"" + name + "\" from the game; ignored");
}

void DesktopHost::StartLoading() {
  loading_ = true;
  // With AdLoadSeconds at 2 and Now() at 10, the video counts as loaded in the first frame at or
  // after 12.
  loadedAt_ = Now() + options_.AdLoadSeconds;
}

void DesktopHost::ReportAdsStatus() {
  // The simulation has rewarded videos only: no banner, no interstitial.
  Post(Message(HostMessageKeys::HeartBeat::AdsStatus, loaded_ ? "0,0,0,1" : "0,0,0,0"));
}

void DesktopHost::PlayVideo() {
  if (playing_ != nullptr || !loaded_) {
    Log::e(std::string("DesktopHost: a video was asked for while ") +
           (playing_ != nullptr ? "another plays" : "none is loaded") + "; answered with a cancel");
    // A refusal is still answered, so that the game's request is settled instead of waiting on.
    Post(Message(HostMessageKeys::Ads::OnRewardVideoCancel, ""));
    return;
  }
  // Cleared before the report, which reads it: the game is told "0,0,0,0" as the video starts.
  loaded_ = false;
  ReportAdsStatus();
  if (!options_.ScriptedVideos.empty()) {
    scripted_.SetEnding(options_.ScriptedVideos.front());
    options_.ScriptedVideos.pop_front();
    playing_ = &scripted_;
  } else {
    playing_ = presenter_.get();
  }
  Log::i("DesktopHost: a rewarded video plays");
  playing_->Begin(Now());
}

void DesktopHost::EndVideo(VideoPresenter::Result result) {
  playing_ = nullptr;
  const bool watched = result == VideoPresenter::Result::Finished;
  Log::i(std::string("DesktopHost: the video was ") + (watched ? "watched to the end" : "closed"));
  Post(Message(watched ? HostMessageKeys::Ads::OnRewardVideoFinish : HostMessageKeys::Ads::OnRewardVideoCancel, ""));
  // loaded_ has been false since PlayVideo, so a request made before this load is done gets a
  // cancel.
  StartLoading();
}

void DesktopHost::PushSetup() {
  Post(Message(HostMessageKeys::HeartBeat::SetAppStoreURL, "market://details?id=" + engine::Application::Identifier()));
  for (std::string& message : RemoteSettingsFile::Messages(folder_ / RemoteSettingsFile::FileName)) {
    Post(std::move(message));
  }
}

// The host method takes one int, the time in milliseconds; anything else is not a vibration.
void DesktopHost::Vibrate(const engine::HostArg& milliseconds) {
  const int* time = std::get_if<int>(&milliseconds);
  // get_if gives null when the argument is not an int, so that test guards the read of *time.
  // Refusing zero and below also keeps Rumble's cast to Uint32 from wrapping.
  if (time == nullptr || *time <= 0) {
    Log::e("DesktopHost: vibrator(" + engine::DescribeArg(milliseconds) + ") is not a time in milliseconds; ignored");
    return;
  }
  Log::i("DesktopHost: vibrate " + std::to_string(*time) + " ms");
  Rumble(*time);
}

// Once a frame, allocation-free unless something happens.
void DesktopHost::BeforeDeliver() {
  // One reading serves both checks. The load check runs first, so a load started by EndVideo below
  // completes in a later frame at the earliest, even with AdLoadSeconds at 0.
  const double now = Now();
  if (loading_ && now >= loadedAt_) {
    loading_ = false;
    loaded_ = true;
    ReportAdsStatus();
  }
  if (playing_ != nullptr) {
    const VideoPresenter::Result result = playing_->Poll(now);
    if (result != VideoPresenter::Result::Playing) EndVideo(result);
  }
}
