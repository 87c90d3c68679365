/*
 * Takes the ball through free flight, throw and swing, mostly in answer to events on the bus.
 * FindAndConnectTarget picks a node and sends out the line, OnHookedTarget enables the joint when
 * the line calls back, and ReleaseConnectedBody disables it again; Connected() reads that joint
 * flag. While the ball hangs, FixedUpdate pushes it round the node in the sense RotateFlag holds.
 * Beside this, Wear changes picture, outline and size, Update keeps the reward texts near the
 * ball, and the revive handlers put it below the view with a new speed.
 */
#include "gameplay/Ball.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/AniEvent.h"
#include "core/EventHandler.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/GlobalConfig.h"
#include "data/PropsType.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "gameplay/Angles.h"
#include "gameplay/BallLine.h"
#include "gameplay/BallTuning.h"
#include "gameplay/Node.h"
#include "gameplay/TextKeepOut.h"

using engine::Vec2;
using Events = MessageSystemEvents;

namespace {

constexpr BallTuning kTune{};

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void Ball::Awake() {
  BallRigidbody = GetComponent<engine::Rigidbody2D>();
  DistanceJoint = GetComponent<engine::DistanceJoint2D>();
  RegisterEvent(Events::Ball::OnAction, EventHandler::Of<&Ball::OnAction>(this));
  RegisterEvent(Events::Ball::FindAndConnectTarget, EventHandler::Of<&Ball::FindAndConnectTarget>(this));
  RegisterEvent(Events::Ball::ReleaseConnectedTarget, EventHandler::Of<&Ball::ReleaseConnectedBody>(this));
  RegisterEvent(Events::Game::Fail, EventHandler::Of<&Ball::OnFail>(this));
  RegisterEvent(Events::Ball::InitSkin, EventHandler::Of<&Ball::InitSkin>(this));
  RegisterEvent(Events::Ball::Revive, EventHandler::Of<&Ball::Revive>(this));
  RegisterEvent(Events::Game::Continue, EventHandler::Of<&Ball::ContinueGame>(this));
  RegisterEvent(Events::Ball::ReviveFromStartPosition, EventHandler::Of<&Ball::ReviveFromStartPosition>(this));
  RegisterEvent(Events::Ball::GenerateRewardTextOnBall, EventHandler::Of<&Ball::GenerateRewardTextOnBall>(this));
  RegisterEvent(Events::Game::RefreshPropsUseStatus, EventHandler::Of<&Ball::RefreshPropsUseStatus>(this));
  RegisterEvent(Events::Game::PreparePerfectTap, EventHandler::Of<&Ball::PreparePerfectTap>(this));
}

void Ball::Start() {
  EventManager::instance().notify(Events::Ball::RegisterBall, this);
  GuideCircleScale = Vec2{1.0f, 1.0f} * kTune.guideCircleScale;
}

void Ball::Update() {
  EventManager::instance().notify(Events::Ball::UpdatePosition, this);
  PlaceRewardTexts();
}

void Ball::OnDestroy() {
  // The texts are roots of their own and call back here when their animation ends.
  for (engine::GameObject* text : RewardTextOnBallObjs) engine::Destroy(*text);
  RewardTextOnBallObjs.clear();
  MessageSystemBehaviour::OnDestroy();
}

void Ball::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// ---- state -------------------------------------------------------------------------------

bool Ball::Connected() const { return DistanceJoint != nullptr && DistanceJoint->enabled(); }

// Asks for a connected body, not for an enabled joint, so a value here does not prove that the
// ball is hooked; RefreshGuideCircle tests Connected() as well for that reason.
std::optional<Vec2> Ball::ConnectedBodyPosition() const {
  if (DistanceJoint == nullptr || DistanceJoint->connectedBody() == nullptr) return std::nullopt;
  return DistanceJoint->connectedBody()->transform().position();
}

Node* Ball::ConnectedNode() const {
  if (DistanceJoint == nullptr || DistanceJoint->connectedBody() == nullptr) return nullptr;
  return DistanceJoint->connectedBody()->GetComponent<Node>();
}

// The tangent of an anticlockwise swing: the direction to the node turned a quarter clockwise.
// With the ball at (0, 0) and the node at (0, 2), d is (0, 2) and the result (1, 0), to the right
// at the lowest point. Multiplying by RotateFlag -1 gives the clockwise tangent.
Vec2 Ball::GetBallDefaltRotateDir() const {
  const Vec2 d = ConnectedBodyPosition().value_or(transform().position()) - transform().position();
  return Vec2{d.y, -d.x}.Normalized();
}

// ---- throwing and hooking ----------------------------------------------------------------

void Ball::OnAction() {
  if (Connected()) {
    ReleaseConnectedBody();
  } else {
    FindAndConnectTarget();
  }
}

// Takes the nearest node within half a view height of the ball, leaving out nodes whose centre is
// below the view. It also records the choice for Revive, even if no throw follows; a search that
// finds nothing keeps the earlier record.
Node* Ball::FindConnectTarget() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return nullptr;
  const float halfHeight = camera->orthographicSize();
  const float viewBottom = camera->transform().position().y - halfHeight;
  const Vec2 ball = transform().position();
  engine::Physics2D::OverlapCircleNonAlloc(ball, halfHeight, found_);
  Node* best = nullptr;
  float bestDistance = 0.0f;
  for (engine::Collider2D* collider : found_) {
    engine::GameObject& object = collider->gameObject();
    if (!object.CompareTag("Node")) continue;
    const Vec2 at = object.transform().position();
    if (at.y < viewBottom) continue;
    Node* node = object.GetComponent<Node>();
    if (node == nullptr) continue;
    const float distance = Vec2::Distance(at, ball);
    // Ties keep the earlier one: the query's order decides.
    if (best == nullptr || distance < bestDistance) {
      best = node;
      bestDistance = distance;
    }
  }
  if (best != nullptr) LastBesideBallNodePosition = best->transform().position();
  return best;
}

// OnFindAndConnectTarget goes out for every throw of a free ball, OnSprayLine only once a node is
// found. The ball is not hooked when LinkIt is called: the joint is enabled in the callback, which
// holds the ball and the node by raw pointer, so both must still be alive then.
void Ball::FindAndConnectTarget() {
  if (Connected()) return;
  EventManager::instance().notify(Events::Ball::OnFindAndConnectTarget);
  Node* node = FindConnectTarget();
  if (node == nullptr) {
    Log::i("Can Not Find ConnectTarget!");
    return;
  }
  EventManager::instance().notify(Events::Ball::OnSprayLine);
  if (Line != nullptr) Line->LinkIt(&node->transform(), [this, node] { OnHookedTarget(node); });
}

void Ball::OnHookedTarget(Node* node) {
  if (DistanceJoint == nullptr || BallRigidbody == nullptr) return;
  const float distance = Vec2::Distance(transform().position(), node->transform().position());
  DistanceJoint->SetConnectedBody(node->NodeRigidbody);
  // A ball that hooks closer than the minimum gets the minimum length. FixedUpdate swings the ball
  // only from that length on, so without the clamp a close hook would hang under plain gravity.
  DistanceJoint->SetDistance(std::max(distance, GlobalConfig::BallLineMinLinkLength));
  DistanceJoint->SetEnabled(true);
  EventManager::instance().notify(Events::Ball::OnConnectNode);
  BeAccelerated = false;
  BallRigidbody->SetAngularVelocity(0.0f);
  // Needs the connected body set above, since the tangent is measured from it, and must come
  // before RefreshGuideCircle, which mirrors the sector by the flag.
  ChooseRotateFlag();
  // Save the gravity now: the first swinging FixedUpdate sets it to 0, and the release puts this
  // value back.
  GravityScale = BallRigidbody->gravityScale();
  node->OnConnectBall(this);
  RefreshGuideCircle();
}

// Compares the flight direction with both tangents and keeps the nearer one. Below a node t is (1,
// 0): a velocity of (3, 1) is about 18 degrees from t and 162 from -t, so the flag is +1. Flying
// straight at the node gives 90 and 90, and the tie goes to -1.
void Ball::ChooseRotateFlag() {
  const Vec2 t = GetBallDefaltRotateDir();
  const Vec2 v = BallRigidbody->velocity().Normalized();
  // A still ball is 0 degrees from both directions and so turns clockwise.
  RotateFlag = Angles::Unsigned(v, t) < Angles::Unsigned(v, -t) ? 1 : -1;
}

// ---- swinging ----------------------------------------------------------------------------

void Ball::FixedUpdate() {
  if (BallRigidbody == nullptr) return;
  // A held step ends here, so it adds no swing force and no still time, and
  // VelocityBeforePhysicsUpdate keeps the value of the last full step.
  if (RunSlowMotionDivider()) return;
  if (Connected() && DistanceJoint->distance() >= GlobalConfig::BallLineMinLinkLength) {
    BallRigidbody->SetGravityScale(0.0f);
    Swing();
    CheckStill();
  } else {
    StaticTime = 0.0f;
  }
  VelocityBeforePhysicsUpdate = BallRigidbody->velocity();
}

// Returns true on a step that is to be held back. With a controller of 4 the counter lets step 0
// through, holds 1, 2 and 3, and lets 4 through. A controller of 1 means normal speed and leaves
// the counter alone.
bool Ball::RunSlowMotionDivider() {
  if (FixedUpdateController == 1) return false;
  const int c = FixedUpdateCounter++;
  if (c % FixedUpdateController == 0) return false;
  // Hold the ball against gravity on the steps in between, so the slowed motion keeps its
  // shape (exact for a body of mass 1).
  const float g = engine::Physics2D::gravity().y;
  // Cancels this step's gravity: with g = -10 and a gravity scale of 0.5 the force is +5 upward.
  // On a swinging ball the scale is 0 and nothing is added.
  BallRigidbody->AddForce({0.0f, -g * BallRigidbody->gravityScale()});
  return true;
}

// Pushes along the tangent with the node's own Force; a body without a Node gives no push. Below
// slowSwingSpeed the push is multiplied by slowSwingBoost.
void Ball::Swing() {
  Node* node = ConnectedNode();
  const float force = node != nullptr ? node->Force : 0.0f;
  Vec2 f = GetBallDefaltRotateDir() * static_cast<float>(RotateFlag) * force;
  if (BallRigidbody->velocity().Length() < kTune.slowSwingSpeed) f *= kTune.slowSwingBoost;
  BallRigidbody->AddForce(f);
}

void Ball::CheckStill() {
  // Not cleared while the ball moves: short stops during one hook add up.
  if (BallRigidbody->velocity().Length() > kTune.stillSpeed) return;
  StaticTime += engine::Time::fixedDeltaTime();
  // Fixed steps added up as floats can end just short of the limit; the rounding term keeps the
  // turn from coming one step late. The time then starts again, so a ball that stays stuck is
  // turned again after another full wait.
  if (StaticTime + kTune.stillTimeRounding >= kTune.stillSecondsToReverse) {
    StaticTime = 0.0f;
    RotateFlag = -RotateFlag;
  }
}

// Scales gravity, speed and spin together and sets the divider to match. A scale of 0.25 gives a
// controller of 4, so one step in four runs in full; 0.3 gives 3, as the fraction is cut off. A
// scale of 1 or more turns the divider off. The scale must not be 0, because 1 / scale is cast to
// int. Calls multiply: 0.25 followed by 4 brings the old values back.
void Ball::ChangeVelocity(float scale) {
  if (BallRigidbody == nullptr) return;
  BallRigidbody->SetGravityScale(BallRigidbody->gravityScale() * scale);
  BallRigidbody->SetVelocity(BallRigidbody->velocity() * scale);
  BallRigidbody->SetAngularVelocity(BallRigidbody->angularVelocity() * scale);
  // Counting from 0 makes the next FixedUpdate a full step.
  FixedUpdateCounter = 0;
  FixedUpdateController = scale < 1.0f ? static_cast<int>(1.0f / scale) : 1;
}

// ---- releasing ---------------------------------------------------------------------------

void Ball::OnFail() { ReleaseConnectedBody(); }

// Does nothing on a free ball, so a fail in flight sends no release events. OnReelLine goes out
// while the joint is still enabled; OnReleaseBall and OnReleaseConnectedTarget come after it is
// disabled, so their receivers find Connected() false.
void Ball::ReleaseConnectedBody() {
  if (!Connected()) return;
  EventManager::instance().notify(Events::Ball::OnReelLine);
  Node* node = ConnectedNode();
  const float angle = ReleaseAngle(ConnectedBodyPosition().value_or(transform().position()));
  // Speed, spin and divider take this scale; the gravity it also changes is overwritten below by
  // the value saved at the hook.
  if (node != nullptr && node->IsSlowStatus) ChangeVelocity(Node::SlowScaleBecauseOfSnipe);
  if (Line != nullptr) Line->ReleaseLink();
  DistanceJoint->SetEnabled(false);
  if (node != nullptr) node->OnReleaseBall();
  EventManager::instance().notify(Events::Ball::OnReleaseConnectedTarget, angle);
  BallRigidbody->SetGravityScale(GravityScale);
  RefreshGuideCircle();
}

// How far the ball is from the point where it would fly straight up, in degrees. Swinging
// anticlockwise round a node at (0, 0), a ball at (2, 0) gives 0 and one at (0, -2) gives 90.
float Ball::ReleaseAngle(Vec2 nodePosition) const {
  const Vec2 u = (transform().position() - nodePosition).Normalized();
  return Angles::Unsigned(u, Angles::RisingSide(RotateFlag));
}

// ---- guidance ----------------------------------------------------------------------------

void Ball::RefreshPropsUseStatus(const std::map<PropsType, bool>& props) {
  auto it = props.find(PropsType::Guide);
  // A map without a Guide entry switches the guide off instead of leaving it as it was.
  EnableGuideProp = it != props.end() && it->second;
  RefreshGuideCircle();
}

void Ball::RefreshGuideCircle() {
  if (GuideCircle == nullptr) return;
  const std::optional<Vec2> node = ConnectedBodyPosition();
  if (!Connected() || !EnableGuideProp || !node) {
    GuideCircle->SetActive(false);
    return;
  }
  GuideCircle->SetActive(true);
  GuideCircle->transform().SetPosition(*node);
  // A negative x mirrors the sector for a clockwise swing: a scale of (2, 2) with flag -1 becomes
  // (-2, 2).
  GuideCircle->transform().SetLocalScale({GuideCircleScale.x * static_cast<float>(RotateFlag), GuideCircleScale.y});
}

// ---- skins -------------------------------------------------------------------------------

void Ball::InitSkin(const BallSkin* skin) {
  if (skin == nullptr) {
    Log::e("Ball.InitSkin: no skin given; the ball keeps its look");
    return;
  }
  Wear(*skin);
}

// The skin record, joint anchor and trail colour change before the sprite is loaded. If that
// fails, the picture, outline and size stay as they were.
void Ball::Wear(const BallSkin& skin) {
  BallSkinRef = skin;
  if (DistanceJoint != nullptr) DistanceJoint->SetAnchor(skin.JointAnchor);
  if (Trail != nullptr) Trail->SetStartColor(skin.TrailColor);
  engine::Sprite sprite = engine::Sprite::Load("Res/BallSkin/" + skin.Name);
  if (!sprite) {
    Log::e("Ball.InitSkin: no sprite Res/BallSkin/" + skin.Name + " for skin " + skin.ID + "; the ball keeps its look");
    return;
  }
  if (BallDisplay != nullptr) {
    BallDisplay->SetSprite(sprite);
    BallDisplay->SetColor(engine::Color::White());
  }
  ReplaceCollider(sprite);
  const float w = static_cast<float>(std::max(sprite.rect().w, sprite.rect().h));
  // The scale is remembered once, before the first skin changes it; otherwise each new skin would
  // be scaled on top of the last one.
  if (!DidInitOriginScale) {
    OriginScale = transform().localScale();
    DidInitOriginScale = true;
  }
  // Sized by the sprite's longer side: twice skinReferencePixels halves the scale.
  transform().SetLocalScale(OriginScale / (w / kTune.skinReferencePixels) * kTune.skinScale * skin.scale);
}

void Ball::ReplaceCollider(const engine::Sprite& sprite) {
  auto* outline = GetComponent<engine::PolygonCollider2D>();
  if (outline == nullptr) outline = &gameObject().AddComponent<engine::PolygonCollider2D>();
  // An image that yields no outline ends the change before the loop, so no other collider is
  // switched off for it.
  if (!outline->SetFromImage(*sprite.image(), sprite.pixelsPerUnit(), sprite.pivot())) return;
  // The scene's own shape goes once the skin's outline stands in for it.
  for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) {
    if (collider != outline) collider->SetEnabled(false);
  }
}

// ---- floating texts ----------------------------------------------------------------------

void Ball::GenerateRewardTextOnBall(const std::string& text) { GenerateTextOnBall(text, engine::Color::White()); }

void Ball::GenerateTextOnBall(const std::string& str, engine::Color color) {
  if (RewardTextTemplate == nullptr) return;
  engine::GameObject& text = engine::Instantiate(*RewardTextTemplate);
  if (engine::GameObject* label = text.FindChild("Text")) {
    if (auto* mesh = label->GetComponent<engine::TextMesh>()) {
      mesh->SetText(str);
      mesh->SetColor(color);
    }
  }
  // A template without an AniEvent has nothing to call RemoveRewardText, so its text stays until
  // the ball is destroyed.
  if (auto* relay = text.GetComponent<AniEvent>()) {
    engine::GameObject* self = &text;
    relay->OnAniEnd = [this, self] { RemoveRewardText(self); };
  }
  RewardTextOnBallObjs.push_back(&text);
  // Placed last, because RewardTextPlace measures the string set above.
  text.transform().SetPosition(RewardTextPlace(text));
}

// Over the ball, but never past the view's sides, where a ball near an edge would cut it.
Vec2 Ball::RewardTextPlace(const engine::GameObject& text) const {
  Vec2 at = transform().position() + Vec2{0.0f, kTune.rewardTextHeight};
  const engine::Camera* camera = engine::Camera::main();
  const engine::GameObject* label = text.FindChild("Text");
  const auto* mesh = label != nullptr ? label->GetComponent<engine::TextMesh>() : nullptr;
  if (camera == nullptr || mesh == nullptr) return at;
  // Measured, not drawn: a run without a window draws only the frames it saves.
  float width = mesh->MeasuredSize().x;
  // Without a measured width, estimate one from the length of the string.
  if (width <= 0.0f)
    width = kTune.guessedCharacterWidth * mesh->characterSize() * static_cast<float>(mesh->text().size());
  // Half the width at the animation's largest scale, so the text still fits when it is biggest.
  const float half = width * 0.5f * kTune.rewardTextPeakScale + kTune.rewardTextSideMargin;
  const engine::WorldRect view = camera->ViewRect();
  // std::clamp needs its lower bound not above the upper. In a view from -3 to 3, a half of 1
  // moves a ball's x of 2.8 to 2; a half of 4 would give bounds 1 and -1, so x stays over the
  // ball.
  if (view.min.x + half <= view.max.x - half) at.x = std::clamp(at.x, view.min.x + half, view.max.x - half);
  // Never over a boss and its hit points: under the ball instead, clear of them.
  const Vec2 textHalf{half, mesh->characterSize() * 0.5f * kTune.rewardTextPeakScale};
  const Vec2 clear = TextKeepOut::PlaceBelow(at, textHalf, RewardTextRise, kTune.rewardTextSideMargin);
  if (clear.y != at.y) {
    // Leaves room for the rise: with the ball at y 5, a height of 1 and a rise of 0.5, the text
    // starts no higher than 3.5 and ends at 4, still below the ball.
    at.y = std::min(clear.y, transform().position().y - kTune.rewardTextHeight - RewardTextRise);
    // The lower place may run into a keep-out area of its own, so it is checked again.
    at = TextKeepOut::PlaceBelow(at, textHalf, RewardTextRise, kTune.rewardTextSideMargin);
  }
  return at;
}

void Ball::RemoveRewardText(engine::GameObject* text) {
  // Off the list before it is destroyed, or PlaceRewardTexts would move a dead object on the next
  // frame.
  std::erase(RewardTextOnBallObjs, text);
  engine::Destroy(*text);
}

void Ball::PlaceRewardTexts() {
  for (engine::GameObject* text : RewardTextOnBallObjs) text->transform().SetPosition(RewardTextPlace(*text));
}

// ---- revives -----------------------------------------------------------------------------

void Ball::Revive() {
  const engine::Camera* camera = engine::Camera::main();
  const float bottom = camera != nullptr ? camera->transform().position().y - camera->orthographicSize() : 0.0f;
  // The x is that of the node FindConnectTarget chose last, hooked or not, so the ball returns
  // below a node and not below the place where it fell.
  PlaceBelowView({LastBesideBallNodePosition.x, bottom - kTune.belowView}, {0.0f, kTune.reviveSpeed});
}

void Ball::ContinueGame() { Revive(); }

void Ball::ReviveFromStartPosition() {
  const engine::Camera* camera = engine::Camera::main();
  const float halfHeight = camera != nullptr ? camera->orthographicSize() : 0.0f;
  // Measured from a view centred on height 0, wherever the camera is now.
  PlaceBelowView({0.0f, -halfHeight - kTune.belowView}, {0.0f, kTune.restartSpeed});
}

void Ball::PlaceBelowView(Vec2 at, Vec2 velocity) {
  // The depth is the transform's own and stays as it is.
  transform().SetPosition(at);
  transform().SetRotation(0.0f);
  if (BallRigidbody != nullptr) {
    BallRigidbody->SetVelocity(velocity);
    BallRigidbody->SetAngularVelocity(0.0f);
  }
}

// ---- the perfect-tap wait ----------------------------------------------------------------

void Ball::PreparePerfectTap() { StartRoutine(LoopCheckPreparePerfectTap()); }

// Checks at once and then once a frame, until the step reports that the wait has begun.
engine::Routine Ball::LoopCheckPreparePerfectTap() {
  while (!StepPerfectTapWait()) co_await engine::NextFrame();
}

// Lets the ball pass the release point once, counts the degrees it then travels, and stops time
// when it is back in the window after more than perfectTapTurn. A negative count means the first
// pass is still to come. With no connected body it just waits.
bool Ball::StepPerfectTapWait() {
  const std::optional<Vec2> node = ConnectedBodyPosition();
  if (!node) return false;
  const Vec2 u = (transform().position() - *node).Normalized();
  if (AngleCounterForPerfectTap >= 0.0f) {
    // Adds the unsigned angle since the last frame, so swinging back counts as well. If the first
    // pass sets 0 and the ball moves 5 degrees by the next frame, the count is 5.
    AngleCounterForPerfectTap += Angles::Unsigned(u, VectorForPerfectTap);
    VectorForPerfectTap = u;
  }
  if (Angles::Unsigned(u, Angles::RisingSide(RotateFlag)) >= kTune.perfectTapWindow) return false;
  if (AngleCounterForPerfectTap <= 0.0f) {
    // The count of one full turn starts at the first pass through the release point.
    AngleCounterForPerfectTap = 0.0f;
    VectorForPerfectTap = u;
    return false;
  }
  // Still inside the window on the first pass: the count has begun but the turn is not complete.
  if (AngleCounterForPerfectTap <= kTune.perfectTapTurn) return false;
  EventManager::instance().notify(Events::Game::WaitPerfectTap);
  // Listeners hear of the wait before time stops. Nothing in this class starts it again.
  engine::Time::SetTimeScale(0.0f);
  return true;
}
