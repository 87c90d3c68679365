/*
 * Builds the ball as a small tree of objects and links the pieces to each other. The root gets its
 * physics parts and the Ball component, and the display, both trails and the line hang under it.
 * The reach circle, the guide and the text template go under the caller's parent instead. Each
 * helper makes one piece, and either stores its pointers in Ball or BallLine or returns the piece
 * for Build to link. Build returns the main pieces in Parts, so the caller need not search the
 * scene for them.
 */
#include "gameplay/BallPrefab.h"

#include <string>

#include "core/AniEvent.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SectorRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"
#include "gameplay/BallLine.h"
#include "gameplay/BallTuning.h"
#include "gameplay/GuideCircle.h"

using engine::GameObject;
using engine::Vec2;

BallPrefab::Parts BallPrefab::Build(const Settings& settings, Vec2 position, engine::Transform* parent) {
  GameObject& object = GameObject::Create("Ball", parent);
  object.SetTag("Ball");
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(settings.localScale);
  AddBody(object, settings);
  // Body, collider and joint are already on the object when Ball joins them, so they are there
  // whenever Ball first runs.
  Ball& ball = object.AddComponent<Ball>();
  AddDisplay(ball, settings);
  AddTrail(ball, settings);
  Parts parts;
  parts.ball = &ball;
  parts.line = &AddLine(ball, settings, parent);
  parts.guide = &AddGuide(settings, parent);
  parts.rewardText = &AddRewardText(settings, parent);
  // AddLine created the circle and left it in CircleDottedLine, so this read has to come after it.
  parts.reach = parts.line->CircleDottedLine;
  ball.Line = parts.line;
  ball.GuideCircle = &parts.guide->gameObject();
  ball.RewardTextTemplate = parts.rewardText;
  // The same setting drives the upward move in the "Show" clip. Take both from textRise, or the
  // rise the ball reckons with will differ from the one played.
  ball.RewardTextRise = settings.textRise;
  return parts;
}

void BallPrefab::AddBody(GameObject& ball, const Settings& settings) {
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  body.SetMass(settings.mass);
  body.SetGravityScale(settings.gravityScale);
  body.SetDrag(settings.drag);
  body.SetAngularDrag(settings.angularDrag);
  // Fast swings must not tunnel through thin obstacles.
  body.SetContinuousCollision(true);
  auto& shape = ball.AddComponent<engine::CircleCollider2D>();
  shape.SetRadius(settings.colliderRadius);
  shape.SetBounciness(settings.bounciness);
  auto& joint = ball.AddComponent<engine::DistanceJoint2D>();
  joint.SetEnabled(false);  // the enabled joint is the hooked state
}

void BallPrefab::AddDisplay(Ball& ball, const Settings& settings) {
  GameObject& display = GameObject::Create("Display", &ball.transform());
  // The drawn size is pixels over pixels per unit, times the ball's scale: 100 pixels at 100 per
  // unit under a scale of 0.5 come out half a unit across.
  auto& sprite = display.AddComponent<engine::SpriteRenderer>(
      engine::Sprite::Load(settings.displaySprite, settings.displayPixelsPerUnit));
  sprite.SetSortingLayerName(settings.ballLayer);
  ball.BallDisplay = &sprite;
}

void BallPrefab::AddTrail(Ball& ball, const Settings& settings) {
  // Edge::CutTrail swaps these two pointers and carries over only the colours. Time, widths and
  // sorting must therefore match from the start, which is why both come from MakeTrail.
  ball.Trail = &MakeTrail(ball, settings, "Trail");
  ball.SpareTrail = &MakeTrail(ball, settings, "SpareTrail");
  ball.SpareTrail->SetEmitting(false);
}

engine::TrailRenderer& BallPrefab::MakeTrail(Ball& ball, const Settings& settings, const char* name) {
  // On an object of its own, so that cutting it loose takes nothing else along.
  GameObject& object = GameObject::Create(name, &ball.transform());
  auto& trail = object.AddComponent<engine::TrailRenderer>();
  trail.SetTime(settings.trailTime);
  trail.SetStartWidth(settings.trailStartWidth);
  trail.SetEndWidth(settings.trailEndWidth);
  trail.SetStartColor(settings.trailColor);
  // The tail keeps the head's red, green and blue and loses only its alpha, so the streak fades
  // without changing hue.
  trail.SetEndColor({settings.trailColor.r, settings.trailColor.g, settings.trailColor.b, 0.0f});
  trail.SetSortingLayerName(settings.ballLayer);
  trail.SetSortingOrder(-1);
  return trail;
}

BallLine& BallPrefab::AddLine(Ball& ball, const Settings& settings, engine::Transform* parent) {
  GameObject& object = GameObject::Create("Line", &ball.transform());
  auto& renderer = object.AddComponent<engine::LineRenderer>();
  renderer.SetPositionCount(2);
  // The line's object is a child of the ball, but its two points are world points, so the ball's
  // turning and scaling do not bend the line away from its ends.
  renderer.SetUseWorldSpace(true);
  renderer.SetWidth(settings.lineWidth);
  renderer.SetColor(settings.lineColor);
  renderer.SetRoundCaps(true);
  renderer.SetSortingLayerName(settings.lineLayer);
  auto& line = object.AddComponent<BallLine>();
  line.BallRef = &ball;
  line.Line = &renderer;
  // Not under the ball: it must neither turn nor scale with the skin.
  GameObject& reach = GameObject::Create("LineRange", parent);
  auto& circle = reach.AddComponent<engine::SpriteRenderer>(
      engine::Sprite::Load(settings.reachSprite, settings.reachPixelsPerUnit));
  circle.SetColor(settings.reachColor);
  circle.SetSortingLayerName(settings.lineLayer);
  circle.SetSortingOrder(-1);
  line.CircleDottedLine = &reach;
  return line;
}

GuideCircle& BallPrefab::AddGuide(const Settings& settings, engine::Transform* parent) {
  GameObject& object = GameObject::Create("GuideCircle", parent);
  auto& guide = object.AddComponent<GuideCircle>();
  // Counts down from the number of sectors: three of them get 3, 2 and 1. The order of
  // guideSectors thus decides which lies on top, and an empty list gives a guide without parts.
  int order = static_cast<int>(settings.guideSectors.size());
  for (std::size_t i = 0; i < settings.guideSectors.size(); ++i) {
    GameObject& part = GameObject::Create("Part-" + std::to_string(i), &object.transform());
    auto& sector = part.AddComponent<engine::SectorRenderer>();
    sector.SetRadius(settings.guideRadius);
    sector.SetStartAngle(90.0f);
    sector.SetSortingLayerName(settings.guideLayer);
    sector.SetSortingOrder(order--);  // the narrow perfect sector over the wider ones
    // The renderer gets only its radius, start angle and sorting here; the sector's angle and
    // colour travel in this entry, in the same order as the settings.
    guide.GuideCircleParts.push_back({&part, settings.guideSectors[i].angle, settings.guideSectors[i].color});
  }
  object.SetActive(false);  // shown by the ball on a hook while the guidance prop is on
  return guide;
}

GameObject& BallPrefab::AddRewardText(const Settings& settings, engine::Transform* parent) {
  GameObject& text = GameObject::CreateTemplate("RewardText", parent);
  text.AddComponent<AniEvent>();
  // The clip's tracks find this child by the name "Text", so a new name must be changed there too.
  // Animating the child leaves the root's own position free for placing a copy.
  GameObject& label = GameObject::Create("Text", &text.transform());
  auto& mesh = label.AddComponent<engine::TextMesh>();
  mesh.SetFont(std::string(engine::FontLibrary::kSansBold));
  mesh.SetCharacterSize(settings.textSize);
  mesh.SetOutline(settings.textSize * 0.08f, settings.textOutline);
  mesh.SetSortingLayerName(settings.textLayer);
  // The inner keys are fractions of this length. At 0.9 seconds the text peaks at 0.108, is back
  // to its normal size at 0.225, starts to fade at 0.495 and is clear at 0.9, where the "aniEnd"
  // mark also falls.
  const float t = settings.textSeconds;
  // The ball keeps the text inside the view at this size.
  constexpr float kPeak = BallTuning{}.rewardTextPeakScale;
  auto& animator = text.AddComponent<engine::Animator>();
  animator.AddClip("Show", engine::AnimationClip("Show")
                               .Position({{0, {0, 0}}, {t, {0, settings.textRise}, engine::Ease::Linear}}, "Text")
                               .Scale({{0, {0.6f, 0.6f}}, {0.12f * t, {kPeak, kPeak}}, {0.25f * t, {1, 1}}}, "Text")
                               .Alpha({{0, 1}, {0.55f * t, 1}, {t, 0}}, "Text")
                               .Mark(t, "aniEnd"));
  animator.SetDefaultTrigger("Show");
  return text;
}
