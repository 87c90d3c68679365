#pragma once
// Plays clips defined with the object when triggers are set: SetTrigger("Show") starts the
// clip of "Show" from its beginning (its pose at time 0 and its marks at 0 apply in the same
// frame's animator step). Animators advance after tweens, in game time or, when asked, in
// real time. A trigger without a clip is reported in the log (with the object's path) and
// changes nothing. Marks call OnAnimationMark on every AnimationMarkReceiver of the object,
// once per pass, and never while the object is inactive.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Cloneable.h"

namespace engine {

class Animator : public Cloneable<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  // Defining a trigger again replaces its clip.
  AnimationClip& AddClip(std::string trigger, AnimationClip clip);
  // Played when the object becomes active with no trigger waiting (an idle loop).
  void SetDefaultTrigger(std::string trigger) { defaultTrigger_ = std::move(trigger); }
  // While the object is inactive the clip waits and starts when it becomes active.
  void SetTrigger(std::string_view trigger);
  void Stop();

  bool HasClipFor(std::string_view trigger) const { return ClipFor(trigger) != nullptr; }
  const AnimationClip* ClipFor(std::string_view trigger) const;
  std::vector<std::string> Triggers() const;

  // Real or game time, as set; an animator never set follows the default test below.
  void SetUnscaledTime(bool on) {
    unscaled_ = on;
    timeChosen_ = true;
  }
  bool unscaledTime() const;
  // Which objects' animators run in real time unless told otherwise (the interface installs
  // "under a canvas"); empty: none.
  static void SetUnscaledByDefault(std::function<bool(const GameObject&)> test);
  bool isPlaying() const { return playing_; }
  // The trigger of the clip playing or last played; empty before the first.
  const std::string& currentTrigger() const;
  float playTime() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;

  // The main loop: every active animator, then (end of frame) drop the disabled ones.
  static void AdvanceAll();
  static void Collect();
  void Advance(float dt);

 private:
  struct Entry {
    std::string trigger;
    AnimationClip clip;
  };
  int IndexOf(std::string_view trigger) const;
  void Play(int index);
  void ApplyPose(float time);
  // Marks with lo < time <= hi (lo <= time when includeLo). False when playback changed.
  bool FireMarks(float lo, float hi, bool includeLo);
  void Dispatch(const std::string& mark);

  std::vector<Entry> clips_;
  std::string defaultTrigger_;
  bool unscaled_ = false;
  bool timeChosen_ = false;
  bool defaultUnscaled_ = false;  // the default test's answer when last enabled
  int current_ = -1;
  bool playing_ = false;
  bool fresh_ = false;
  float time_ = 0.0f;
  std::uint64_t serial_ = 0;  // changes whenever playback restarts or clips change
  // The objects the current clip's curves move, found by path and kept while neither the
  // playback (serial_) nor the scene (GameObject::sceneChanges) changes.
  std::vector<GameObject*> targets_;
  std::uint64_t targetsSerial_ = 0;
  std::uint64_t targetsScene_ = 0;
  bool targetsKnown_ = false;
  bool listed_ = false;
};

}  // namespace engine
