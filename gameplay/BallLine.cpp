/*
 * Runs the rope as a small state machine stepped once per Update. LinkIt starts a throw, Extend
 * ends it as Hooked or Shrinking, ReleaseLink also leads to Shrinking, and Shrink returns to
 * StanBy. CurrentExtendLength passes from one state to the next, and the line's far point is state
 * too, because Shrink reads it back for its direction.
 */
#include "gameplay/BallLine.h"

#include <optional>
#include <utility>

#include "core/EventHandler.h"
#include "core/MessageSystemEvents.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"

using engine::Vec2;

void BallLine::Awake() {
  RegisterEvent(MessageSystemEvents::Ball::SetBallLineMaxLength,
                EventHandler::Of<&BallLine::SetBallLineMaxLength>(this));
}

void BallLine::Start() { ResizeCircleDottedLine(); }

void BallLine::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void BallLine::LinkIt(engine::Transform* tran, std::function<void()> onHookedTargetAction) {
  LinkTarget = tran;
  OnHookedTargetAction = std::move(onHookedTargetAction);
  CurrentExtendLength = 0.0f;
  Status = LineStatus::Extending;
}

// Only a hook hides the circle, so this is where it comes back; a throw that fell short never hid
// it.
void BallLine::ReleaseLink() {
  Status = LineStatus::Shrinking;
  SetCircleVisible(true);
}

void BallLine::SetBallLineMaxLength(float maxLength) {
  MaxLength = maxLength;
  ExtendingSpeed = MaxLength;
  ResizeCircleDottedLine();
}

void BallLine::Update() {
  UpdateLine();
  if (CircleDottedLine != nullptr && BallRef != nullptr) {
    CircleDottedLine->transform().SetPosition(BallRef->transform().position());
  }
}

void BallLine::UpdateLine() {
  if (BallRef == nullptr) return;
  const Vec2 ball = BallRef->transform().position();
  switch (Status) {
    case LineStatus::StanBy:
      Draw(transform().position(), transform().position());
      break;
    case LineStatus::Extending:
      Extend(ball);
      break;
    case LineStatus::Shrinking:
      Shrink(ball);
      break;
    case LineStatus::Hooked:
      ShowHooked();
      break;
  }
}

void BallLine::Extend(Vec2 ball) {
  // With MaxLength 3, the first frame gives d = 3: a node 2 away hooks with length 2, while one 4
  // away gets a line of 3. The next frame gives 6, which is over the limit, and the stored length
  // stays 3 for the shrink.
  const float d = CurrentExtendLength + ExtendingSpeed;
  if (d > MaxLength) {
    // The points stay where the last frame drew them: the line stands at full length for
    // one frame before it falls back.
    EventManager::instance().notify(MessageSystemEvents::Ball::TooFar);
    Status = LineStatus::Shrinking;
    return;
  }
  CurrentExtendLength = d;
  const Vec2 target = LinkTarget != nullptr ? LinkTarget->position() : ball;
  const float distance = Vec2::Distance(ball, target);
  if (d >= distance) {
    Status = LineStatus::Hooked;
    CurrentExtendLength = distance;
    Draw(ball, target);
    // Runs last, so the action finds the status, length and points already settled.
    OnHooked();
    return;
  }
  Draw(ball, ball + (target - ball).Normalized() * d);
}

void BallLine::Shrink(Vec2 ball) {
  CurrentExtendLength -= ShrinkingSpeed;
  const Vec2 farEnd = Line != nullptr ? Line->GetPosition(1) : ball;
  const Vec2 v = ball + (farEnd - ball).Normalized() * CurrentExtendLength;
  // From 0.35 the length goes to 0.25, 0.15, then 0.05, which is under 0.11 and ends the shrink.
  // The extra 0.01 also lets a length of 0, stepped to -0.1, end at once.
  if (Vec2::Distance(ball, v) < ShrinkingSpeed + 0.01f) {
    Status = LineStatus::StanBy;
    CurrentExtendLength = 0.0f;
    Draw(ball, ball);
    return;
  }
  Draw(ball, v);
}

void BallLine::ShowHooked() {
  // The length is left as it was at the hook: a release shrinks from there.
  const std::optional<Vec2> node = BallRef->ConnectedBodyPosition();
  Draw(transform().position(), node.value_or(transform().position()));
}

void BallLine::OnHooked() {
  if (OnHookedTargetAction) OnHookedTargetAction();
  SetCircleVisible(false);
}

void BallLine::ResizeCircleDottedLine() {
  // The reach is a radius: 3 needs a circle 6 across.
  if (CircleDottedLine != nullptr) CircleDottedLine->transform().SetLocalScale(MaxLength * 2.0f);
}

void BallLine::SetCircleVisible(bool visible) {
  if (CircleDottedLine != nullptr) CircleDottedLine->SetActive(visible);
}

void BallLine::Draw(Vec2 from, Vec2 to) {
  if (Line == nullptr) return;
  Line->SetPosition(0, from);
  Line->SetPosition(1, to);
}
