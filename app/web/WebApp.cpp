#include "app/web/WebApp.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/cli/Hookline.h"
#include "app/cli/PlayRun.h"
#include "app/web/WebHost.h"
#include "engine/host/HostChannel.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"

namespace {

WebApp*& Current() {
  static WebApp* app = nullptr;
  return app;
}

extern "C" void hookline_runtime_helpers();  // hookline-library.js

// The page's script copies the save folder to IndexedDB (hookline-page.js).
EM_JS(void, CopySavesToBrowserStorage, (), { Module.hookline.saveToBrowserStorage(); });
EM_JS(void, ReportRunEnded, (int code), { Module.hookline.runEnded(code); });

// The command line takes a regular file for the trace; once its paths are checked, the file
// the page names becomes a link to the console.
void LinkTraceToConsole() {
  std::error_code error;
  std::filesystem::create_symlink("/dev/stdout", WebApp::kConsoleTrace, error);
  if (error) std::fprintf(stderr, "hookline: the trace cannot go to the console: %s\n", error.message().c_str());
}

// The page's host, log and saves in place of the desktop's, before the boot scene uses them.
void UsePageServices() {
  std::error_code error;
  std::filesystem::create_directories(WebApp::kHostFolder, error);
  engine::HostChannel::Install(std::make_unique<WebHost>(WebApp::kHostFolder));
  // The browser's console keeps the log; a log file among the saves would grow in the
  // browser's storage with every visit.
  engine::log::SetFile({});
  engine::PlayerPrefs::SetSavedObserver(&CopySavesToBrowserStorage);
}

}  // namespace

WebApp::WebApp(CommandLine options) : options_(std::move(options)) {}

int WebApp::Start(const std::vector<std::string>& args) {
  CommandLine::Result parsed = CommandLine::Parse(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "hookline: %s\n", parsed.error.c_str());
    ReportRunEnded(2);
    return 2;
  }
  if (!parsed.options.dataDir) parsed.options.dataDir = kSaveFolder;
  hookline_runtime_helpers();
  // The resources packed with the page, the game's fonts among them in Fonts/ as an installed
  // game has them (before anything reads them).
  setenv("HOOKLINE_RESOURCES", kResourceFolder, 0);
  auto* app = new WebApp(std::move(parsed.options));
  if (const int code = Hookline::PreparePlay(app->options_); code != 0) {
    delete app;
    ReportRunEnded(code);
    return code;
  }
  if (app->options_.trace == std::filesystem::path(kConsoleTrace)) LinkTraceToConsole();
  UsePageServices();
  app->run_ = std::make_unique<PlayRun>(app->options_);
  if (!app->run_->Begin(Hookline::FirstScene(app->options_))) {
    app->End();
    ReportRunEnded(2);
    return 2;
  }
  Current() = app;
  // 0 frames a second: every frame the display shows (requestAnimationFrame). Does not return.
  emscripten_set_main_loop_arg(&WebApp::OnFrame, app, 0, 1);
  return 0;
}

void WebApp::OnFrame(void* app) {
  auto* self = static_cast<WebApp*>(app);
  const double began = emscripten_get_now();
  const bool more = self->run_->Frame();
  self->frameMs_[static_cast<std::size_t>(self->frames_++ % kRecentFrames)] =
      static_cast<float>(emscripten_get_now() - began);
  if (!more) {
    emscripten_cancel_main_loop();
    const int code = self->run_->Finish();
    self->End();
    ReportRunEnded(code);
  }
}

void WebApp::PageHidden() {
  if (WebApp* app = Current(); app != nullptr && app->run_) app->run_->LeaveNow();
}

int WebApp::RecentFrameCount() {
  const WebApp* app = Current();
  return app == nullptr ? 0 : static_cast<int>(std::min<long long>(app->frames_, kRecentFrames));
}

float WebApp::RecentFrameMs(int index) {
  const WebApp* app = Current();
  if (app == nullptr || index < 0 || index >= RecentFrameCount()) return 0.0f;
  const long long first = app->frames_ - RecentFrameCount();
  return app->frameMs_[static_cast<std::size_t>((first + index) % kRecentFrames)];
}

double WebApp::RunFramesNow(int count) {
  WebApp* app = Current();
  if (app == nullptr) return 0.0;
  const double began = emscripten_get_now();
  for (int i = 0; i < count && app->run_->Frame(); ++i) {
  }
  return emscripten_get_now() - began;
}

void WebApp::End() {
  run_.reset();
  Hookline::EndPlay();
  engine::PlayerPrefs::SetSavedObserver(nullptr);
  if (Current() == this) Current() = nullptr;
  delete this;
}
