#include "app/cli/PlayRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/cli/BackKey.h"
#include "app/cli/FocusFrame.h"
#include "app/cli/RecentRuns.h"
#include "app/cli/ScriptReader.h"
#include "app/cli/WindowFit.h"
#include "core/EventManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/RealFrameSource.h"
#include "engine/app/TappedFrameSource.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/host/HostChannel.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"

namespace {

// The window as it was when the game last closed, inside the screens there are now; else the
// portrait shape as large as the first screen allows (the fallback size when the screen is
// unknown: no video device yet, and the display reports the failure itself).
void PlaceWindow(engine::DisplaySettings& settings, const std::filesystem::path& placementFile) {
  WindowSize size = WindowFit::For(0, 0);
  std::vector<WindowArea> screens;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect usable{};
      if (SDL_GetDisplayUsableBounds(i, &usable) == 0) screens.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (!screens.empty()) size = WindowFit::For(screens.front().width, screens.front().height);
  settings.width = size.width;
  settings.height = size.height;
  std::string problem;
  const std::optional<WindowPlacement> saved = WindowPlacement::Read(placementFile, problem);
  if (!problem.empty()) engine::log::Warn(problem);
  if (!saved || screens.empty()) return;
  const WindowArea minimum{0, 0, WindowFit::kMinimum.width, WindowFit::kMinimum.height};
  const WindowPlacement placed = saved->InsideScreens(screens, minimum);
  settings.width = placed.area.width;
  settings.height = placed.area.height;
  settings.position = engine::Vec2Int{placed.area.x, placed.area.y};
  settings.maximized = placed.maximized;
}

std::filesystem::path PlacementFile() { return engine::Application::PersistentDataPath() / WindowPlacement::kFileName; }

std::optional<SDL_Keycode> KeyCode(std::string_view name) {
  if (name == "space") return SDLK_SPACE;
  if (name == "escape" || name == "esc") return SDLK_ESCAPE;
  if (name == "return" || name == "enter") return SDLK_RETURN;
  if (name == "f11") return SDLK_F11;
  // SDL key codes for letters equal their lower-case ASCII codes, so the character itself is the
  // code. Capitals are not matched.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<SDL_Keycode>(name[0]);
  return std::nullopt;
}

}  // namespace

PlayRun::PlayRun(const CommandLine& options, std::unique_ptr<RunReplayer> replay)
    : options_(options), replay_(std::move(replay)) {}

PlayRun::~PlayRun() {
  engine::Gamepad::Stop();
  EventManager::instance().SetPublishObserver(nullptr);
  menuBot_.reset();
  bot_.reset();
  engine::FrameHooks::Clear();
  loop_.reset();
  engine::SceneManager::UnloadAll();
  display_.reset();
}

bool PlayRun::Start(std::string& error) {
  if (options_.script) {
    auto script = ScriptReader::ReadFile(options_.script->string());
    if (!script.ok()) {
      error = script.error;
      return false;
    }
    script_ = std::make_unique<ScriptRunner>(std::move(script.commands), *this);
  }
  if (options_.trace && !trace_.Open(*options_.trace, error)) return false;
  if (options_.frameTimes && !frameTimes_.Open(*options_.frameTimes, error)) return false;
  if (options_.screenshotDir) {
    std::error_code ec;
    std::filesystem::create_directories(*options_.screenshotDir, ec);
    if (ec) {
      error = options_.screenshotDir->string() + ": cannot make the screenshot folder: " + ec.message();
      return false;
    }
  }
  engine::DisplaySettings settings;
  settings.headless = options_.headless;
  if (options_.headless && options_.headlessSize) {
    settings.width = options_.headlessSize->first;
    settings.height = options_.headlessSize->second;
  }
  if (replay_) {
    settings.width = replay_->header().width;
    settings.height = replay_->header().height;
  } else if (!options_.headless) {
    PlaceWindow(settings, PlacementFile());
  }
  display_ = engine::Display::Create(settings);
  if (!display_) {
    error = options_.headless ? "cannot make the software renderer (see the log)"
                              : "cannot open a window (see the log); without a display, run with --headless";
    return false;
  }
  if (display_->Window() != nullptr) {
    SDL_SetWindowMinimumSize(display_->Window(), WindowFit::kMinimum.width, WindowFit::kMinimum.height);
    // Pads plugged in now or later; without a window only a script's virtual pad starts them.
    engine::Gamepad::Start();
    RememberPlacement();
  }
  // A replay's frames keep the recorded lengths (a window's vsync still paces them).
  std::unique_ptr<engine::FrameSource> source;
  if (options_.headless || replay_) {
    source = std::make_unique<engine::VirtualFrameSource>();
  } else {
    source = std::make_unique<engine::RealFrameSource>();
  }
  if (!StartTape(error)) return false;
  if (tape_.recording() || tape_.replaying()) {
    source = std::make_unique<engine::TappedFrameSource>(std::move(source),
                                                         [this](double seconds) { return tape_.FrameLength(seconds); });
  }
  loop_ = std::make_unique<engine::MainLoop>(std::move(source));
  if (options_.frameTimes) {
    loop_->SetWorkObserver([this](double seconds) {
      frameTimes_.Add(engine::Time::frameCount(), seconds - presentSeconds_);
      presentSeconds_ = 0.0;
    });
  }
  return true;
}

// --record FILE, --replay FILE; a window run keeps itself among the recent runs.
bool PlayRun::StartTape(std::string& error) {
  const int width = display_->PixelWidth();
  const int height = display_->PixelHeight();
  if (replay_) {
    // A window of another size (a high-DPI screen, a small one) shows the recorded screen scaled.
    const RunHeader& header = replay_->header();
    if (width != header.width || height != header.height) display_->FixSize(header.width, header.height);
    tape_.Replay(std::move(replay_));
    return true;
  }
  if (!options_.record && options_.headless) return true;
#if defined(__EMSCRIPTEN__)
  // The page's data folder is out of a player's reach: nothing to attach to a report.
  if (!options_.record) return true;
#endif
  const RunHeader header = RunTape::HeaderNow(options_, width, height, !display_->Headless());
  if (options_.record) return tape_.Record(*options_.record, header, !options_.headless, error);
  std::string problem;
  const std::filesystem::path file = RecentRuns::Next(engine::Application::PersistentDataPath(), problem);
  if (file.empty() || !tape_.Record(file, header, true, problem))
    engine::log::Warn("this run is not kept for a bug report: " + problem);
  return true;
}

void PlayRun::InstallHooks() {
  EventManager::instance().SetPublishObserver([this](std::string_view name, const EventMessage* msg) {
    const long long frame = engine::Time::frameCount();
    trace_.Write(frame, engine::Time::timeAsDouble(), name, msg);
    if (script_) script_->OnPublished(name, frame);
    if (!options_.untilEvent.empty() && name == options_.untilEvent) untilSeen_ = true;
  });
  // The bot's hook goes first, so a tap that is due counts in the same frame.
  if (options_.autoplay) {
    bot_ = std::make_unique<AutoPlayer>(options_.seed.value_or(0));
    bot_->Attach();
    menuBot_ = std::make_unique<MenuPresser>();
    menuBot_->Attach();
  }
  engine::FrameHooks::AddFrameBegin([this] {
    pad_.Release();
    if (!display_->Headless()) PumpWindowEvents();
    if (script_) script_->OnFrameBegin(engine::Time::frameCount());
    tape_.BeforeInput(*this, display_->PixelWidth(), display_->PixelHeight());
    // With a window the pads' events came with the window's; without one nobody polls SDL.
    if (display_->Headless()) engine::Gamepad::PumpControllerEvents();
    engine::Gamepad::BeginFrame();
    tape_.Pads(engine::Gamepad::Pressed());
    {
      const RunTape::Reaction reaction(tape_);
      gamepad_.Apply(engine::Gamepad::Pressed());
    }
    gamepad_.Refresh();
    engine::Input::BeginFrame();
    tape_.InputTaken(*this);
    engine::HostChannel::Current().Deliver();
  });
  engine::FrameHooks::AddRender([this] { RenderFrame(); });
  engine::FrameHooks::AddFrameEnd([this] { EndFrame(); });
}

void PlayRun::PumpWindowEvents() {
  const engine::Vec2 scale = display_->PixelsPerPoint();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine::MainLoop::RequestQuit();
    if (event.type == SDL_WINDOWEVENT) RememberPlacement();
    // A replay plays the recorded inputs; the window's only close it.
    if (tape_.replaying()) continue;
    if (engine::Gamepad::HandleEvent(event)) continue;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
      gamepad_.Hide();
      tape_.PointerDown();
    }
    const bool leaving = event.type == SDL_APP_WILLENTERBACKGROUND ||
                         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
    if (leaving) OnLeaving();
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      const bool altEnter = event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
      if (event.key.keysym.sym == SDLK_F11 || altEnter) ToggleFullScreen();
      if (!PressKey(event.key.keysym.sym)) continue;
    }
    engine::Input::HandleEvent(event, scale.x, scale.y, display_->PixelWidth(), display_->PixelHeight());
  }
}

// The player may be about to leave (another window, the home screen): a level being played
// pauses, and saved data is made durable (a checkpoint and a sync), so neither a kill nor a
// power loss afterwards loses anything.
void PlayRun::OnLeaving() {
  tape_.FocusLost();
  {
    const RunTape::Reaction reaction(tape_);
    BackKey::Pause();
  }
  engine::PlayerPrefs::Flush();
}

bool PlayRun::PressKey(SDL_Keycode code) {
  tape_.Key(code);
  return !AnswerKey(code);
}

// Esc and the back key go back or pause; space on a lesson is its OK, not a tap on the level
// behind it (true: the key was taken).
bool PlayRun::AnswerKey(SDL_Keycode code) {
  const RunTape::Reaction reaction(tape_);
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) BackKey::Press();
  return code == SDLK_SPACE && BackKey::CloseLesson();
}

// The place to come back to: the window's own place and size, not the full screen's or the
// maximised one's, which SDL reports while they last.
void PlayRun::RememberPlacement() {
  SDL_Window* window = display_->Window();
  if (window == nullptr) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & SDL_WINDOW_FULLSCREEN) != 0) return;
  placement_.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (placement_.maximized || (flags & SDL_WINDOW_MINIMIZED) != 0) return;
  SDL_GetWindowPosition(window, &placement_.area.x, &placement_.area.y);
  SDL_GetWindowSize(window, &placement_.area.width, &placement_.area.height);
}

void PlayRun::SavePlacement() {
  if (display_->Window() == nullptr || placement_.area.width <= 0) return;
  std::string problem;
  if (!placement_.Write(PlacementFile(), problem)) engine::log::Warn("the window's place is not kept: " + problem);
}

void PlayRun::ToggleFullScreen() {
  SDL_Window* window = display_->Window();
  // The desktop full-screen flag includes the bit of plain full screen, so a nonzero result covers
  // both modes.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    engine::log::Warn(std::string("cannot switch full screen: ") + SDL_GetError());
  }
}

void PlayRun::RenderFrame() {
  const long long frame = engine::Time::frameCount();
  const bool screenshot = options_.screenshotDir && frame % options_.screenshotEvery == 0;
  // Without a window nobody sees a frame that is not saved: drawing it changes nothing.
  if (display_->Headless() && !screenshot && !options_.drawEveryFrame) return;
  engine::Renderer::Render(*display_);
  if (engine::ui::UIRect focus{}; gamepad_.FocusRect(focus)) FocusFrame::Draw(display_->Sdl(), focus);
  if (screenshot) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
    display_->Screenshot(*options_.screenshotDir / name);
  }
  const auto before = std::chrono::steady_clock::now();
  display_->Present();
  // In a window the present waits for the display; that is not the frame's work.
  if (!display_->Headless())
    presentSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

void PlayRun::EndFrame() {
  const long long frame = engine::Time::frameCount();
  const bool framesDone = options_.frames && frame + 1 >= *options_.frames;
  const bool tapeGoesOn = tape_.FrameEnd();
  if (untilSeen_ || quitAtFrameEnd_ || framesDone || !tapeGoesOn) engine::MainLoop::RequestQuit();
}

int PlayRun::Run(const std::string& firstScene) {
  if (!Begin(firstScene)) return 2;
  loop_->Run();
  return Finish();
}

bool PlayRun::Begin(const std::string& firstScene) {
  std::string error;
  if (!Start(error)) {
    std::fprintf(stderr, "hookline: %s\n", error.c_str());
    return false;
  }
  if (!engine::SceneManager::Has(firstScene)) {
    std::fprintf(stderr, "hookline: there is no scene '%s'\n", firstScene.c_str());
    return false;
  }
  InstallHooks();
  engine::MainLoop::ClearQuit();
  engine::SceneManager::LoadScene(firstScene);
  return true;
}

bool PlayRun::Frame() {
  if (engine::MainLoop::quitRequested()) return false;
  loop_->Frame();
  return !engine::MainLoop::quitRequested();
}

int PlayRun::Finish() {
  // Closing the window ends here too: everything saved is on the disk before the process ends.
  engine::PlayerPrefs::Flush();
  SavePlacement();
  if (options_.screenshotDir) engine::log::Info("screenshots are in " + options_.screenshotDir->string());
  std::string error;
  if (options_.trace && !trace_.Finish(error)) {
    std::fprintf(stderr, "hookline: %s\n", error.c_str());
    return 2;
  }
  if (options_.frameTimes && !frameTimes_.Close(error)) {
    std::fprintf(stderr, "hookline: %s\n", error.c_str());
    return 2;
  }
  if (!tape_.Finish(error)) {
    std::fprintf(stderr, "hookline: %s\n", error.c_str());
    return 2;
  }
  return ReplayVerdict();
}

void PlayRun::LeaveNow() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  Frame();
}

void PlayRun::Tap(std::optional<float> x, std::optional<float> y) {
  // Each coordinate falls back to the centre on its own: on a 1080 by 1920 screen a tap without a
  // position lands at 540, 960.
  const float px = x.value_or(static_cast<float>(engine::Screen::width()) * 0.5f);
  const float py = y.value_or(static_cast<float>(engine::Screen::height()) * 0.5f);
  engine::Input::Tap({px, py});
}

bool PlayRun::Click(std::string_view objectPath) { return engine::ui::EventSystem::ClickAt(objectPath); }

void PlayRun::Host(std::string_view message) { engine::HostChannel::Current().Post(std::string(message)); }

bool PlayRun::Key(std::string_view keyName) {
  // Not a key: what the window reports when the player switches away.
  if (keyName == "focus-lost") {
    OnLeaving();
    return true;
  }
  const auto code = KeyCode(keyName);
  if (!code) return false;
  if (!PressKey(*code)) return true;
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = *code;
  engine::Input::HandleEvent(event, 1.0f, 1.0f, display_->PixelWidth(), display_->PixelHeight());
  return true;
}

bool PlayRun::Pad(std::string_view action) { return pad_.Run(action); }

// Only sets a flag, so the current frame is still rendered and saved before EndFrame asks the loop
// to stop.
void PlayRun::Quit() { quitAtFrameEnd_ = true; }

void PlayRun::ReplayEntry(const RunEntry& e) {
  switch (e.kind) {
    case RunEntry::Kind::Touch:
      engine::Input::QueueTouch(e.a, static_cast<engine::TouchPhase>(e.b), {e.x, e.y});
      break;
    case RunEntry::Kind::Key:
      if (!AnswerKey(e.a)) engine::Input::PressKey(e.a);
      break;
    case RunEntry::Kind::Focus:
      OnLeaving();
      break;
    case RunEntry::Kind::Pointer:
      gamepad_.Hide();
      break;
    case RunEntry::Kind::Pad:
      engine::Gamepad::Press(static_cast<engine::GamepadButton>(e.a));
      break;
    case RunEntry::Kind::Size:
      display_->FixSize(e.a, e.b);
      break;
    default:
      break;
  }
}

// 0 when the run was no replay or matched its recording to the end; 3 when it did not.
int PlayRun::ReplayVerdict() const {
  const RunReplayer* replay = tape_.replay();
  if (replay == nullptr) return 0;
  const std::string file = options_.replay->string();
  if (const auto frame = tape_.divergedAt()) {
    std::fprintf(stderr,
                 "hookline: %s: the replay stops matching the recording at frame %lld (the game's state differs from "
                 "the recorded one there)\n",
                 file.c_str(), *frame);
    return 3;
  }
  if (!replay->ended()) {
    engine::log::Warn(
        file +
        ": the recording has no end line (the run was killed or crashed); it played up to its last line, frame " +
        std::to_string(replay->lastFrame()));
  } else if (engine::Time::frameCount() >= replay->lastFrame()) {
    engine::log::Info(file + ": replayed to its end, frame " + std::to_string(replay->lastFrame()) +
                      "; every check matched");
  }
  return 0;
}
