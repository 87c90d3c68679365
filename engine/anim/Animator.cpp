/*
 * Steps every enabled animator once per frame. OnEnable enters an animator in a shared list,
 * AdvanceAll walks that list, and Advance moves the play time, writes the pose and then fires the
 * marks the step crossed. A mark receiver may restart, stop or disable the animator that is
 * calling it, so changes of playback or clips raise serial_, and the firing code compares it
 * before going on. Animators that leave only blank their slot in the list; Collect removes the
 * blanks later.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/anim/Tintable.h"
#include "engine/scene/OwnerCleanup.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

// A frame longer than this many passes of a looping clip skips the extra passes' marks.
constexpr int kMaxPassesPerFrame = 16;

// Slots are blanked rather than erased because AdvanceAll walks by index: erasing during the walk
// would shift the rest and make it skip an animator. The first use of the list registers Collect
// for the clean-up.
struct List {
  List() { OwnerCleanup::Add({.collect = &Animator::Collect}); }
  std::vector<Animator*> animators;  // null: left while the list was in use
  bool holes = false;
};

List& L() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static List* list = new List();
  return *list;
}

std::function<bool(const GameObject&)>& UnscaledByDefault() {
  static auto* test = new std::function<bool(const GameObject&)>();
  return *test;
}

// Reads the current tint before changing one channel, so the other three survive. The r, g, b and
// alpha curves of a clip therefore build up the colour over separate calls.
void ApplyTint(GameObject& target, AnimatedProperty property, float v) {
  for (std::size_t i = 0; i < target.componentCount(); ++i) {
    Component& c = target.GetComponentAt(i);
    if (c.isDestroyed()) continue;
    auto* tintable = dynamic_cast<Tintable*>(&c);
    if (tintable == nullptr) continue;
    Color color = tintable->Tint();
    switch (property) {
      case AnimatedProperty::ColorR:
        color.r = v;
        break;
      case AnimatedProperty::ColorG:
        color.g = v;
        break;
      case AnimatedProperty::ColorB:
        color.b = v;
        break;
      default:
        color.a = v;
        break;
    }
    tintable->SetTint(color);
  }
}

void ApplyProperty(GameObject& target, AnimatedProperty property, float v) {
  Transform& t = target.transform();
  switch (property) {
    case AnimatedProperty::PositionX:
      t.SetLocalPosition({v, t.localPosition().y});
      break;
    case AnimatedProperty::PositionY:
      t.SetLocalPosition({t.localPosition().x, v});
      break;
    case AnimatedProperty::ScaleX:
      t.SetLocalScale(Vec2{v, t.localScale().y});
      break;
    case AnimatedProperty::ScaleY:
      t.SetLocalScale(Vec2{t.localScale().x, v});
      break;
    case AnimatedProperty::Rotation:
      t.SetLocalRotation(v);
      break;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::Alpha:
      ApplyTint(target, property, v);
      break;
  }
}

}  // namespace

// A copy carries on from the same clip and time, but listed_ and the target cache keep their
// defaults. The copy must enter the list itself in OnEnable, and the cached targets belong to the
// original's objects, so it has to look up its own.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other),
      clips_(other.clips_),
      defaultTrigger_(other.defaultTrigger_),
      unscaled_(other.unscaled_),
      timeChosen_(other.timeChosen_),
      current_(other.current_),
      playing_(other.playing_),
      fresh_(other.fresh_),
      time_(other.time_) {}

// Blanks the slot so that a walk in progress never meets a dead pointer.
Animator::~Animator() {
  if (!listed_) return;
  auto& list = L().animators;
  std::replace(list.begin(), list.end(), this, static_cast<Animator*>(nullptr));
  L().holes = true;
}

// Raises serial_ because a replaced clip may have other curves, and targets_ must match them one
// for one. The returned reference points into clips_, so adding another new trigger can invalidate
// it.
AnimationClip& Animator::AddClip(std::string trigger, AnimationClip clip) {
  ++serial_;
  const int at = IndexOf(trigger);
  if (at >= 0) {
    clips_[static_cast<std::size_t>(at)].clip = std::move(clip);
    return clips_[static_cast<std::size_t>(at)].clip;
  }
  clips_.push_back({std::move(trigger), std::move(clip)});
  return clips_.back().clip;
}

int Animator::IndexOf(std::string_view trigger) const {
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].trigger == trigger) return static_cast<int>(i);
  }
  return -1;
}

const AnimationClip* Animator::ClipFor(std::string_view trigger) const {
  const int at = IndexOf(trigger);
  return at >= 0 ? &clips_[static_cast<std::size_t>(at)].clip : nullptr;
}

std::vector<std::string> Animator::Triggers() const {
  std::vector<std::string> names;
  for (const Entry& e : clips_) names.push_back(e.trigger);
  return names;
}

const std::string& Animator::currentTrigger() const {
  static const std::string none;
  return current_ >= 0 ? clips_[static_cast<std::size_t>(current_)].trigger : none;
}

void Animator::SetTrigger(std::string_view trigger) {
  const int at = IndexOf(trigger);
  if (at < 0) {
    log::Warn("Animator on '" + gameObject().Path() + "': no clip for trigger \"" + std::string(trigger) + "\"");
    return;
  }
  Play(at);
}

// Only sets up the state; the pose and the marks at 0 come with the next Advance, through fresh_.
// The path check just warns, and ApplyPose skips a curve whose target is missing.
void Animator::Play(int index) {
  ++serial_;
  current_ = index;
  playing_ = true;
  fresh_ = true;
  time_ = 0.0f;
  const AnimationClip& clip = clips_[static_cast<std::size_t>(index)].clip;
  for (const AnimationCurve& curve : clip.curves()) {
    if (!curve.path.empty() && gameObject().FindChild(curve.path) == nullptr) {
      log::Warn("Animator on '" + gameObject().Path() + "': clip \"" + clip.name() + "\" animates '" + curve.path +
                "', which does not exist");
    }
  }
}

// Leaves the pose, time_ and current_ as they are, so currentTrigger() still names the stopped
// clip.
void Animator::Stop() {
  ++serial_;
  playing_ = false;
  fresh_ = false;
}

void Animator::SetUnscaledByDefault(std::function<bool(const GameObject&)> test) {
  UnscaledByDefault() = std::move(test);
}

bool Animator::unscaledTime() const { return timeChosen_ ? unscaled_ : defaultUnscaled_; }

void Animator::OnEnable() {
  // Asked once here, not every frame: an object rarely moves between the world and a canvas.
  const auto& test = UnscaledByDefault();
  defaultUnscaled_ = test && test(gameObject());
  if (!listed_) {
    L().animators.push_back(this);
    listed_ = true;
  }
  // A trigger set while the object was inactive has already made playing_ true, so the default
  // doesn't replace it. A clip interrupted by disabling likewise goes on from where it was.
  if (!playing_ && !defaultTrigger_.empty()) {
    const int at = IndexOf(defaultTrigger_);
    if (at >= 0) Play(at);
  }
}

void Animator::OnDisable() {
  if (!listed_) return;
  auto& list = L().animators;
  std::replace(list.begin(), list.end(), this, static_cast<Animator*>(nullptr));
  L().holes = true;
  listed_ = false;
}

void Animator::AdvanceAll() {
  auto& list = L().animators;
  // A receiver may enable other animators during the walk, which appends to the list and can move
  // its storage. An index with size() read anew copes with that, and the newcomers are stepped in
  // this same pass.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Animator* a = list[i];
    if (a == nullptr || !a->isActiveAndEnabled()) continue;
    a->Advance(a->unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

void Animator::Collect() {
  if (!L().holes) return;
  std::erase(L().animators, nullptr);
  L().holes = false;
}

void Animator::Advance(float dt) {
  if (!playing_ || current_ < 0) return;
  const std::uint64_t serial = serial_;
  const float length = clips_[static_cast<std::size_t>(current_)].clip.length();
  // A clip without length can't loop: subtracting 0 would never bring the time below the length,
  // and fmod by 0 gives NaN.
  const bool loop = clips_[static_cast<std::size_t>(current_)].clip.loop() && length > 0.0f;
  if (fresh_) {
    // The first step ignores dt, so the pose at 0 is applied as it stands and marks at 0 fire
    // once. A clip of zero length ends right here.
    fresh_ = false;
    ApplyPose(0.0f);
    if (!FireMarks(0.0f, 0.0f, true)) return;
    if (!loop && length <= 0.0f) playing_ = false;
    return;
  }
  float from = time_;
  float to = time_ + std::max(0.0f, dt);
  if (loop) {
    // Each completed pass shows the end pose, fires the marks up to the end and then those at 0.
    // With length 1, time_ 0.9 and dt 0.25, marks in (0.9, 1] fire, then those at 0, then those in
    // (0, 0.15].
    for (int pass = 0; to >= length; ++pass) {
      if (pass == kMaxPassesPerFrame) {
        // Folds what is left into one pass. With length 0.5 and a step of 10.25 from 0, sixteen
        // passes leave 2.25, which becomes 0.25.
        to = std::fmod(to, length);
        from = 0.0f;
        break;
      }
      ApplyPose(length);
      if (!FireMarks(from, length, false)) return;
      to -= length;
      from = 0.0f;
      if (!FireMarks(0.0f, 0.0f, true)) return;
    }
  } else {
    to = std::min(to, length);
  }
  // Set before the marks below fire, so a receiver that restarts the clip doesn't have its reset
  // time overwritten.
  time_ = to;
  ApplyPose(to);
  if (!FireMarks(from, to, false)) return;
  if (!loop && to >= length && serial == serial_) playing_ = false;
}

void Animator::ApplyPose(float time) {
  const AnimationClip& clip = clips_[static_cast<std::size_t>(current_)].clip;
  const std::uint64_t scene = GameObject::sceneChanges();
  // targets_ runs parallel to the clip's curves, with null for a path not found, so the indices
  // stay aligned. It is rebuilt when playback, clips or the scene change, as the kept pointers may
  // then be out of date.
  if (!targetsKnown_ || targetsSerial_ != serial_ || targetsScene_ != scene) {
    targets_.clear();
    for (const AnimationCurve& curve : clip.curves()) {
      targets_.push_back(curve.path.empty() ? &gameObject() : gameObject().FindChild(curve.path));
    }
    targetsSerial_ = serial_;
    targetsScene_ = scene;
    targetsKnown_ = true;
  }
  for (std::size_t i = 0; i < clip.curves().size(); ++i) {
    const AnimationCurve& curve = clip.curves()[i];
    if (targets_[i] != nullptr) ApplyProperty(*targets_[i], curve.property, curve.Evaluate(time));
  }
}

// The open lower end makes a mark on a step boundary fire once: at 0.1 it belongs to the step 0 to
// 0.1, not to 0.1 to 0.2. A mark at 0 has no step before it and needs includeLo.
bool Animator::FireMarks(float lo, float hi, bool includeLo) {
  const std::uint64_t serial = serial_;
  const std::size_t clip = static_cast<std::size_t>(current_);
  // Goes through clips_ again on every turn, because a receiver that adds a clip can move the
  // vector's storage.
  for (std::size_t i = 0; i < clips_[clip].clip.marks().size(); ++i) {
    const AnimationMark& m = clips_[clip].clip.marks()[i];
    const bool inside = (includeLo ? m.time >= lo : m.time > lo) && m.time <= hi;
    if (!inside) continue;
    const std::string name = m.name;  // the clip may change under the receivers
    Dispatch(name);
    if (serial != serial_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

// Checks the object again before each component, since an earlier receiver may have deactivated or
// destroyed it. A std::exception from one receiver is logged and the remaining ones still hear the
// mark.
void Animator::Dispatch(const std::string& mark) {
  GameObject& object = gameObject();
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (!object.activeInHierarchy() || isDestroyed()) return;
    Component& c = object.GetComponentAt(i);
    if (c.isDestroyed()) continue;
    auto* receiver = dynamic_cast<AnimationMarkReceiver*>(&c);
    if (receiver == nullptr) continue;
    try {
      receiver->OnAnimationMark(mark);
    } catch (const std::exception& e) {
      log::Error("Animation mark \"" + mark + "\" on '" + object.Path() + "' failed: " + e.what());
    }
  }
}

}  // namespace engine
