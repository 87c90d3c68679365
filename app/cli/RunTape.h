#pragma once
// A run's recording or replay, joined to the places where inputs enter the game: the engine's
// touch queue (windows, scripts, the bot and clicks all queue there), keys, the window's focus,
// gamepad presses, the host's deliveries, the frame clock and the screen's size.
//
// What the game does in answer to an input (Esc pressing the pause button, a gamepad press
// clicking the highlighted button) runs inside a Reaction: the touches it queues are not
// inputs, and a replay makes them again by answering the recorded input the same way.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/RunRecorder.h"
#include "app/cli/RunReplayer.h"
#include "engine/input/Gamepad.h"

struct CommandLine;

class RunTape {
 public:
  // State digests go into the file once a second of play.
  static constexpr long long kCheckEvery = 60;

  class Reaction {
   public:
    explicit Reaction(RunTape& tape) : tape_(tape) { ++tape_.reacting_; }
    ~Reaction() { --tape_.reacting_; }
    Reaction(const Reaction&) = delete;
    Reaction& operator=(const Reaction&) = delete;

   private:
    RunTape& tape_;
  };

  RunTape() = default;
  ~RunTape();
  RunTape(const RunTape&) = delete;
  RunTape& operator=(const RunTape&) = delete;

  // What makes this run repeat, read off the services and the display now.
  static RunHeader HeaderNow(const CommandLine& options, int width, int height, bool window);

  bool Record(const std::filesystem::path& file, const RunHeader& header, bool windowClock, std::string& error);
  void Replay(std::unique_ptr<RunReplayer> replay);
  bool recording() const { return recorder_.isOpen(); }
  bool replaying() const { return replay_ != nullptr; }
  const RunReplayer* replay() const { return replay_.get(); }

  // The frame source's answer in, the frame's length out.
  double FrameLength(double seconds);
  // Frame step 1, before the frame takes its input: replayed inputs go to the target; a
  // recording notes a changed screen size.
  void BeforeInput(RunReplayer::Target& target, int width, int height);
  void Pads(std::span<const engine::GamepadButton> presses);
  // After the frame took its touches: later ones count in the next frame.
  void InputTaken(RunReplayer::Target& target);
  void Key(int code) { Note(RunEntry::Kind::Key, code); }
  void FocusLost() { Note(RunEntry::Kind::Focus, 0); }
  void PointerDown() { Note(RunEntry::Kind::Pointer, 0); }
  // The end of a frame: a check. False when a replay stops matching (or its end has come):
  // the run should end.
  bool FrameEnd();
  // The frame at which the replay stopped matching, once it has.
  std::optional<long long> divergedAt() const { return diverged_; }
  bool Finish(std::string& error);

 private:
  void Note(RunEntry::Kind kind, int a);
  void Touch(int finger, engine::TouchPhase phase, engine::Vec2 position);
  static long long Frame();

  RunRecorder recorder_;
  std::unique_ptr<RunReplayer> replay_;
  std::int64_t clockNs_ = 0;  // a window's clock at the last frame (UTC nanoseconds)
  int width_ = 0;
  int height_ = 0;
  int reacting_ = 0;
  bool windowClock_ = false;
  bool inputTaken_ = false;
  std::optional<long long> diverged_;
};
