/*
 * Sits between the engine and a recording, in one of two modes. Record hooks the touch queue and
 * the host's deliveries and writes what passes; Replay sets the clock and feeds the stored entries
 * back in. Within a frame the order is FrameLength, BeforeInput, InputTaken and FrameEnd, and both
 * modes rely on it to give an entry the same frame and the same side of the input step. FrameEnd
 * compares or stores the state digest, and Finish unhooks the tape and completes the file.
 */
#include "app/cli/RunTape.h"

#include <cstdio>

#include "app/cli/CommandLine.h"
#include "app/cli/StoreCommand.h"
#include "app/cli/Version.h"
#include "engine/host/HostChannel.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourceDigest.h"
#include "engine/scene/SceneDigest.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "engine/system/SystemLanguage.h"
#include "engine/system/Time.h"

namespace {

// The first option set wins, in the order level, challenge, demo, playground; with none of them
// the scene is the menu.
std::string SceneOf(const CommandLine& o) {
  if (o.level) return "level " + std::to_string(*o.level);
  if (o.challenge) return "challenge " + std::to_string(*o.challenge);
  if (o.demo) return "demo";
  return o.playground ? "playground" : "menu";
}

}  // namespace

// Both callbacks hold a pointer to this tape, so they must be gone before it is.
RunTape::~RunTape() {
  engine::Input::SetQueueObserver(nullptr);
  engine::HostChannel::Current().SetDeliveryFilter(nullptr);
}

RunHeader RunTape::HeaderNow(const CommandLine& options, int width, int height, bool window) {
  RunHeader h;
  h.version = Version::Text();
  h.seed = engine::Random::Default().SeedValue();
  h.startUtcNs = engine::Clock::NowUtcNs();
  h.startLocal = engine::Clock::LocalStampText();
  h.language = engine::SystemLanguageName(engine::Application::SystemLanguage());
  h.width = width;
  h.height = height;
  h.window = window;
  h.scene = SceneOf(options);
  h.resources = engine::ResourceDigest::OfRoots();
  h.prefs = StoreCommand::AllJson(-1);
  return h;
}

long long RunTape::Frame() { return engine::Time::frameCount(); }

bool RunTape::Record(const std::filesystem::path& file, const RunHeader& header, bool windowClock, std::string& error) {
  if (!recorder_.Open(file, header, error)) return false;
  // The first time line counts from the header's start, the same instant from which Replay begins
  // adding.
  clockNs_ = header.startUtcNs;
  width_ = header.width;
  height_ = header.height;
  windowClock_ = windowClock;
  // A window's clock is held at the machine's time once a frame, so what the game reads is
  // what the file keeps.
  if (windowClock_) {
    engine::Clock::SetVirtualNow(clockNs_);
    engine::Clock::SetVirtual(true);
  }
  engine::Input::SetQueueObserver(
      [this](int finger, engine::TouchPhase phase, engine::Vec2 p) { Touch(finger, phase, p); });
  engine::HostChannel::Current().SetDeliveryFilter([this](std::vector<std::string>& messages) {
    // Only notes the messages; the list goes on to the game unchanged.
    for (const std::string& message : messages) recorder_.AddHost(Frame(), message);
  });
  return true;
}

void RunTape::Replay(std::unique_ptr<RunReplayer> replay) {
  replay_ = std::move(replay);
  clockNs_ = replay_->header().startUtcNs;
  width_ = replay_->header().width;
  height_ = replay_->header().height;
  engine::Clock::SetVirtualNow(clockNs_);
  engine::Clock::SetVirtual(true);
  // Host empties the list before filling it, so live messages are replaced by the recorded ones.
  engine::HostChannel::Current().SetDeliveryFilter(
      [this](std::vector<std::string>& messages) { replay_->Host(Frame(), messages); });
}

double RunTape::FrameLength(double seconds) {
  // Runs before the frame counter moves on, so the coming frame is the count plus one, or 0 while
  // the frame stamp is still negative. Frame() would name the previous frame here.
  const long long frame = engine::Time::frameStamp() < 0 ? 0 : engine::Time::frameCount() + 1;
  // Touches queued from here until InputTaken belong to this frame and are not late.
  inputTaken_ = false;
  if (replay_) {
    const RunEntry* recorded = replay_->Time(frame);
    // Without a time line the caller's length stands and the clock is not moved here.
    if (recorded == nullptr) return seconds;
    // Wrapping, not overflowing, on a file that makes the clock run off.
    clockNs_ =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(clockNs_) + static_cast<std::uint64_t>(recorded->clockNs));
    engine::Clock::SetVirtualNow(clockNs_);
    return recorded->seconds;
  }
  if (windowClock_ && recorder_.isOpen()) {
    const std::int64_t now = engine::Clock::RealUtcNs();
    engine::Clock::SetVirtualNow(now);
    RunEntry entry;
    entry.kind = RunEntry::Kind::Time;
    entry.frame = frame;
    entry.seconds = seconds;
    // Stored as a step, not an instant: if the clock goes from 1000 to 1016, the line holds 16 and
    // the replay adds 16 to its own 1000.
    entry.clockNs = now - clockNs_;
    clockNs_ = now;
    recorder_.Add(entry);
  }
  return seconds;
}

void RunTape::BeforeInput(RunReplayer::Target& target, int width, int height) {
  if (replay_) {
    replay_->Feed(Frame(), false, target);
    return;
  }
  // Only a change is written; the starting size is already in the header.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  RunEntry entry;
  entry.kind = RunEntry::Kind::Size;
  entry.frame = Frame();
  entry.a = width;
  entry.b = height;
  recorder_.Add(entry);
}

void RunTape::Pads(std::span<const engine::GamepadButton> presses) {
  for (const engine::GamepadButton button : presses) Note(RunEntry::Kind::Pad, static_cast<int>(button));
}

void RunTape::InputTaken(RunReplayer::Target& target) {
  inputTaken_ = true;
  // Late touches go in after the frame took its input, so they wait for the next frame as they did
  // when recorded.
  if (replay_) replay_->Feed(Frame(), true, target);
}

void RunTape::Note(RunEntry::Kind kind, int a) {
  // Inputs noted inside a Reaction are left out, since the replay makes them again; writing them
  // too would play them twice.
  if (!recorder_.isOpen() || reacting_ > 0) return;
  RunEntry entry;
  entry.kind = kind;
  entry.frame = Frame();
  entry.a = a;
  recorder_.Add(entry);
}

void RunTape::Touch(int finger, engine::TouchPhase phase, engine::Vec2 position) {
  if (reacting_ > 0) return;
  RunEntry entry;
  entry.kind = RunEntry::Kind::Touch;
  entry.frame = Frame();
  entry.a = finger;
  entry.b = static_cast<int>(phase);
  entry.x = position.x;
  entry.y = position.y;
  // A touch queued after the input step keeps this frame's number, and the flag tells the replay
  // to feed it from InputTaken.
  entry.late = inputTaken_;
  recorder_.Add(entry);
}

// In a replay, false means either a digest that differs, with the frame kept in diverged_, or that
// the last recorded frame is done, with diverged_ left empty.
bool RunTape::FrameEnd() {
  const long long frame = Frame();
  if (replay_) {
    const RunEntry* check = replay_->Check(frame);
    if (check != nullptr && check->digest != engine::SceneDigest::Now()) {
      diverged_ = frame;
      return false;
    }
    return frame < replay_->lastFrame();
  }
  // Counting from frame 0, checks fall on frames 59, 119 and so on, each closing 60 frames.
  if (recorder_.isOpen() && (frame + 1) % kCheckEvery == 0) recorder_.Check(frame, engine::SceneDigest::Now());
  return true;
}

bool RunTape::Finish(std::string& error) {
  engine::Input::SetQueueObserver(nullptr);
  engine::HostChannel::Current().SetDeliveryFilter(nullptr);
  // A replay, or a tape that never recorded, has nothing to write and counts as success.
  if (!recorder_.isOpen()) return true;
  return recorder_.Finish(Frame(), engine::SceneDigest::Now(), error);
}
