#include "app/cli/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/Boss.h"

namespace {

// A tap's result (the line hooking or giving up) shows within two frames; the bot waits for
// it before it judges again.
constexpr long long kSettleFrames = 3;
constexpr float kNominalFrameSeconds = 1.0f / 60.0f;

// What a player sees when a level is won: a win panel, or the chest that comes before it.
constexpr std::string_view kChallengeClock = "Canvas/HUD/UsedTime";
constexpr float kChallengeReach = 1.0f;
constexpr std::string_view kWinSights[] = {"Canvas/WinPanelForLevelsMode", "Canvas/WinPanelForChallengeMode",
                                           "Canvas/GameChest"};

// Where the play hand taps: the middle of the screen.
engine::Vec2 ScreenMiddle() {
  return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
}

}  // namespace

AutoPlayer::AutoPlayer(std::uint32_t seed, BotSkill skill)
    : skill_(skill), random_(seed), panels_(seed), log_(std::getenv("HOOKLINE_BOT_LOG") != nullptr) {
  view_.nodes.reserve(64);
  view_.lifts.reserve(16);
  view_.keys.reserve(8);
}

AutoPlayer::~AutoPlayer() {
  Detach();
  if (attached_) std::printf("autoplay-result %s\n", ResultLine().c_str());
}

void AutoPlayer::Attach() {
  if (!hook_) hook_ = engine::FrameHooks::AddFrameBegin([this] { Step(); });
  attached_ = true;
}

std::string AutoPlayer::ResultLine() const {
  const PlayWatch::Record& watched = watch_.record();
  char line[320];
  std::snprintf(line, sizeof line,
                "{\"frames\":%lld,\"wins\":%d,\"taps\":%d,\"hooks\":%d,\"climbs\":%d,\"falls\":%d,"
                "\"perfects\":%d,\"clicks\":%d,\"stuck\":%d,\"longest_stuck\":%.1f,\"blind\":%d}",
                record_.frames, record_.wins, record_.taps, record_.hooks, record_.climbs, record_.falls,
                record_.perfects, record_.clicks, watched.stuck, static_cast<double>(watched.longestStuck),
                watched.blind);
  return line;
}

void AutoPlayer::Detach() {
  if (hook_) engine::FrameHooks::Remove(*hook_);
  hook_.reset();
}

void AutoPlayer::Step() {
  const long long frame = engine::Time::frameCount();
  record_.frames = frame + 1;
  WatchForWin();
  // A panel in sight takes the hand; a tap meant for the swing under it would only hit the panel.
  if (panels_.Step(frame) || PanelWalker::InTheWay(ScreenMiddle())) {
    record_.clicks = panels_.clicks();
    tapDueFrame_ = -1;
    watch_.Pause();
    return;
  }
  if (!eyes_.Look(view_)) {
    watch_.Pause();
    return;
  }
  Follow();
  const int stuckBefore = watch_.record().stuck;
  watch_.See(view_, engine::Time::time());
  if (log_ && watch_.record().stuck != stuckBefore) {
    std::fprintf(stderr, "bot %lld: stuck at (%.2f, %.2f), %s\n", frame, static_cast<double>(view_.ball.x),
                 static_cast<double>(view_.ball.y), view_.hooked ? "hooked" : "free");
  }
  ExpectShortLine();
  if (tapDueFrame_ >= 0) {
    // The ball hooked or let go by itself meanwhile: the reason for the tap is gone, and the
    // hand holds back.
    if (view_.hooked != hookedAtDecision_) {
      tapDueFrame_ = -1;
    } else if (frame >= tapDueFrame_) {
      LandTap(frame);
    }
    return;
  }
  if (frame >= lookAgainFrame_) Decide(frame);
}

void AutoPlayer::LandTap(long long frame) {
  if (view_.hooked) {
    const int blindBefore = watch_.record().blind;
    watch_.Release(view_, GoalAbove(view_));
    if (log_ && watch_.record().blind != blindBefore) {
      std::fprintf(stderr, "bot %lld: blind release at (%.2f, %.2f)\n", frame, static_cast<double>(view_.ball.x),
                   static_cast<double>(view_.ball.y));
    }
  }
  engine::Input::Tap(ScreenMiddle());
  if (record_.lastTapFrame >= 0)
    record_.shortestTapGap = std::min(record_.shortestTapGap, frame - record_.lastTapFrame);
  if (record_.firstTapFrame < 0) record_.firstTapFrame = frame;
  record_.lastTapFrame = frame;
  ++record_.taps;
  tappedThisBall_ = true;
  tapDueFrame_ = -1;
  lookAgainFrame_ = frame + kSettleFrames;
}

void AutoPlayer::Decide(long long frame) {
  const TapDecider::Choice choice = TapDecider::Decide(view_, skill_);
  if (!TapDecider::IsTap(choice)) return;
  tapDueFrame_ = frame + ReactionFrames();
  hookedAtDecision_ = view_.hooked;
  if (log_) {
    std::fprintf(
        stderr,
        "bot %lld: %s at (%.2f, %.2f) v (%.2f, %.2f) node (%.2f, %.2f) reach %.2f, lands %lld, keys %zu lifts %zu\n",
        frame,
        choice == TapDecider::Choice::Release ? "release"
        : choice == TapDecider::Choice::Throw ? "throw"
                                              : "rescue",
        static_cast<double>(view_.ball.x), static_cast<double>(view_.ball.y), static_cast<double>(view_.velocity.x),
        static_cast<double>(view_.velocity.y), static_cast<double>(view_.hookedNode.x),
        static_cast<double>(view_.hookedNode.y), static_cast<double>(view_.reach), tapDueFrame_, view_.keys.size(),
        view_.lifts.size());
  }
}

long long AutoPlayer::ReactionFrames() {
  const float low = std::max(0.0f, skill_.minReactionSeconds);
  const float high = std::max(low, skill_.maxReactionSeconds);
  const float seconds = random_.Range(low, high);
  // The reaction is the hand's, in real time: slow motion does not make it quicker.
  const float frameSeconds =
      engine::Time::unscaledDeltaTime() > 0.0f ? engine::Time::unscaledDeltaTime() : kNominalFrameSeconds;
  const long long frames = static_cast<long long>(std::ceil(seconds / frameSeconds - 1e-4f));
  return std::max(1LL, frames) + random_.Range(0, std::max(0, skill_.jitterFrames) + 1);
}

bool AutoPlayer::GoalAbove(const BotView& view) {
  // The finish and a boss are what the last release of a level flies at; looked up only at a
  // release, as a player looks up at the top of the screen.
  const auto above = [&view](const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy() && object->transform().position().y > view.ball.y &&
           object->transform().position().y < view.view.max.y + 1.0f;
  };
  const engine::GameObject* finish = engine::GameObject::Find("Destination");
  if (above(finish)) return true;
  const Boss* boss = engine::FindObjectOfType<Boss>();
  if (boss != nullptr && above(&boss->gameObject())) return true;
  // A level's last flight (the perfect-release lesson is one hook and one) aims at the finish
  // out of sight when no hook is left above: nothing is hidden from the player there.
  if (finish == nullptr || !finish->activeInHierarchy() || finish->transform().position().y <= view.ball.y)
    return false;
  const auto nodes = engine::GameObject::FindGameObjectsWithTag("Node");
  return std::none_of(nodes.begin(), nodes.end(), [&view](const engine::GameObject* node) {
    return node->activeInHierarchy() && PlayWatch::HookAbove(view, node->transform().position());
  });
}

void AutoPlayer::ExpectShortLine() {
  // The line takes the level's reach at the first touch; until then the circle shows the
  // scene's longer one. A player who has played a challenge (its clock is on the screen)
  // knows its short line and plans the first release for it.
  if (tappedThisBall_) return;
  const engine::GameObject* clock = engine::ui::EventSystem::FindByPath(kChallengeClock);
  if (clock != nullptr && clock->activeInHierarchy()) view_.reach = std::min(view_.reach, kChallengeReach);
}

void AutoPlayer::WatchForWin() {
  bool inSight = false;
  for (std::string_view path : kWinSights) {
    const engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
    inSight = inSight || (object != nullptr && object->activeInHierarchy());
  }
  if (inSight && !winInSight_) ++record_.wins;
  winInSight_ = inSight;
}

void AutoPlayer::Follow() {
  if (eyes_.ballSerial() != lastBallSerial_) {
    lastBallSerial_ = eyes_.ballSerial();
    ++record_.scenes;
    wasHooked_ = false;
    wasOut_ = false;
    wasBoosting_ = false;
    tappedThisBall_ = false;
  }
  if (view_.hooked && !wasHooked_) {
    ++record_.hooks;
    if (record_.hooks > 1 && view_.hookedNode.y > lastHookY_ + 0.1f) ++record_.climbs;
    lastHookY_ = view_.hookedNode.y;
    if (log_) {
      std::fprintf(stderr, "bot %lld: hooked (%.2f, %.2f)\n", record_.frames, static_cast<double>(view_.hookedNode.x),
                   static_cast<double>(view_.hookedNode.y));
    }
    record_.bestHeight = std::max(record_.bestHeight, view_.hookedNode.y);
  }
  wasHooked_ = view_.hooked;
  if (view_.boosting && !wasBoosting_) ++record_.perfects;
  wasBoosting_ = view_.boosting;
  const bool out = !view_.hooked && view_.ball.y < view_.view.min.y;
  if (out && !wasOut_) {
    ++record_.falls;
    if (log_) std::fprintf(stderr, "bot %lld: fell at x %.2f\n", record_.frames, static_cast<double>(view_.ball.x));
  }
  wasOut_ = out;
}
