#pragma once
// How the desktop host simulation behaves, from desktop-host.json in the data folder:
//   {"adLoadSeconds": 1.0, "videoSeconds": 2.0, "videos": ["cancel", "finish"]}
// "videos" scripts how the next videos end, in order; the ones after the list are watched
// to the end. Whatever is wrong is logged and keeps its default.
#include <deque>
#include <filesystem>
#include <string_view>

#include "platform/desktop/VideoPresenter.h"

struct DesktopHostOptions {
  static constexpr const char* FileName = "desktop-host.json";

  // From the game's "Ads.InitRAD", and after each video, until a video is loaded again.
  double AdLoadSeconds = 1.0;
  // How long the stand-in video runs before it ends.
  double VideoSeconds = 2.0;
  std::deque<VideoPresenter::Result> ScriptedVideos;

  static DesktopHostOptions FromJson(std::string_view text, std::string_view where);
  // The defaults when the file is absent.
  static DesktopHostOptions FromFile(const std::filesystem::path& file);
};
