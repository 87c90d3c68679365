/*
 * Gives scene tests an engine to run frame by frame and a written record to check afterwards.
 * SetUp resets the engine and builds a MainLoop; the test adds Probe components, whose callbacks
 * write to the fixture's Journal and then run the action set on them, if there is one. Tests look
 * up journal lines, which carry the frame number, or compare their positions to prove order.
 * Tracked counts live instances instead. Probes keep a plain pointer to the journal, so it must
 * outlive them.
 */
#pragma once
// A clean engine for each test: no objects, no scenes, fresh clocks, a virtual frame source,
// and a journal that records lifecycle calls as "label.Callback@frame".
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "support/EngineReset.h"

namespace hooktest {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line + "@" + std::to_string(engine::Time::frameCount())); }
  // Lines for the given callbacks only, in order (without the frame).
  std::vector<std::string> Only(std::initializer_list<std::string_view> callbacks) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      // Cuts at the first '@', then at the first '.': "menu.Awake@0" becomes "menu.Awake", and
      // "Awake" is compared. Labels must therefore contain neither character.
      const std::string bare = l.substr(0, l.find('@'));
      const std::string what = bare.substr(bare.find('.') + 1);
      if (std::find(callbacks.begin(), callbacks.end(), what) != callbacks.end()) out.push_back(bare);
    }
    return out;
  }
  // Needs the whole line with its frame, as in "menu.Awake@0", and finds the first match. A
  // missing line gives -1, which is below every real position, so check presence before comparing
  // order.
  int Index(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
  }
  bool Has(const std::string& line) const { return Index(line) >= 0; }
  // Matches the start of a line, so "game.Awake" counts that callback in any frame. Keep the dot:
  // "game" alone would also count the lines of "game2".
  int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; }));
  }
};

// Records every callback; optional actions run inside them.
class Probe : public engine::Cloneable<Probe> {
 public:
  Probe(std::string label, Journal& journal) : label_(std::move(label)), journal_(&journal) {}

  std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;
  engine::GameObject* partner = nullptr;  // a reference for copies to redirect
  engine::GameObject* partnerSeenInAwake = nullptr;

  void Awake() override {
    // Taken before the action runs, so it holds what partner was on entry to Awake.
    partnerSeenInAwake = partner;
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    Note("LateUpdate");
    if (onLateUpdate) onLateUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  void RemapReferences(const engine::CloneMap& map) override;

  const std::string& label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }

 private:
  // Callbacks call this before their action, so lines caused by an action come after the line of
  // the callback that ran it.
  void Note(const char* what) { journal_->Add(label_ + "." + what); }
  std::string label_;
  Journal* journal_;
};

// Counts live instances, to see when memory is freed.
class Tracked : public engine::Cloneable<Tracked> {
 public:
  static inline int alive = 0;
  Tracked() { ++alive; }
  // Copies must be counted too, because the destructor lowers the count for them as well.
  Tracked(const Tracked& other) : Cloneable<Tracked>(other) { ++alive; }
  ~Tracked() override { --alive; }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    // The result is dropped on purpose: lines captured earlier must not satisfy this test's Logged
    // checks.
    engine::log::TakeCaptured();
    Reset();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  }
  void TearDown() override {
    Reset();
    engine::log::SetCapture(false);
  }
  static void Reset() {
    testsupport::ResetEngine();
    // Zeroed after the engine reset, so instances destroyed by the reset cannot leave the count
    // below zero.
    Tracked::alive = 0;
  }
  // True when some captured warning or error contains every one of the fragments.
  static bool Logged(std::initializer_list<std::string_view> fragments) {
    // All fragments must be in the same line. The lines are taken, so ask for one message in one
    // call.
    for (const auto& line : engine::log::TakeCaptured()) {
      if (std::all_of(fragments.begin(), fragments.end(),
                      [&](std::string_view f) { return line.text.find(f) != std::string::npos; })) {
        return true;
      }
    }
    return false;
  }
  Probe& AddProbe(engine::GameObject& object, const std::string& label) {
    return object.AddComponent<Probe>(label, journal);
  }

  Journal journal;
  std::unique_ptr<engine::MainLoop> loop;
};

}  // namespace hooktest
