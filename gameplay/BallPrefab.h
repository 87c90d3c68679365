#pragma once
// Puts the ball together as a scene would: the body, its shape and joint, the skin display,
// the trail, the line with its reach circle, the guidance sectors and the floating-text
// template, all wired. The values come from the scene (Settings); this only knows the
// shape of the hierarchy the ball's rules expect.
#include <string>
#include <vector>

#include "engine/system/Math.h"

namespace engine {
class TrailRenderer;
class GameObject;
class Transform;
}  // namespace engine
class Ball;
class BallLine;
class GuideCircle;

class BallPrefab {
 public:
  struct Sector {
    float angle = 0.0f;  // degrees
    engine::Color color;
  };
  struct Settings {
    // The body.
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float bounciness = 0.0f;
    float localScale = 1.0f;      // the ball's scene scale, before any skin
    float colliderRadius = 0.5f;  // in the ball's own units
    // Its look until a skin arrives.
    std::string displaySprite;
    float displayPixelsPerUnit = 100.0f;
    // The trail.
    float trailTime = 0.3f;
    float trailStartWidth = 0.2f;
    float trailEndWidth = 0.0f;
    engine::Color trailColor;
    // The line and its reach.
    float lineWidth = 0.04f;
    engine::Color lineColor;
    std::string reachSprite;  // a circle one world unit across
    float reachPixelsPerUnit = 100.0f;
    engine::Color reachColor;
    // The guidance sectors, widest last; the first is the perfect one.
    float guideRadius = 1.0f;  // before GuideCircleScale
    std::vector<Sector> guideSectors;
    // Floating texts.
    float textSize = 0.4f;
    float textRise = 0.5f;
    float textSeconds = 0.9f;
    engine::Color textOutline;
    // Sorting layers.
    std::string ballLayer = "Ball";
    std::string lineLayer = "Line";
    std::string guideLayer = "Map";
    std::string textLayer = "Text";
  };

  struct Parts {
    Ball* ball = nullptr;
    BallLine* line = nullptr;
    GuideCircle* guide = nullptr;
    engine::GameObject* reach = nullptr;
    engine::GameObject* rewardText = nullptr;  // the template
  };

  // A ball at `position` under `parent` (null: a root of the active scene). The reach
  // circle, the guidance display and the text template are roots of their own (they must
  // not scale or turn with the ball). Call inside a BuildScope to wire before waking.
  static Parts Build(const Settings& settings, engine::Vec2 position, engine::Transform* parent = nullptr);

 private:
  static void AddBody(engine::GameObject& ball, const Settings& settings);
  static void AddDisplay(Ball& ball, const Settings& settings);
  static void AddTrail(Ball& ball, const Settings& settings);
  static engine::TrailRenderer& MakeTrail(Ball& ball, const Settings& settings, const char* name);
  static BallLine& AddLine(Ball& ball, const Settings& settings, engine::Transform* parent);
  static GuideCircle& AddGuide(const Settings& settings, engine::Transform* parent);
  static engine::GameObject& AddRewardText(const Settings& settings, engine::Transform* parent);
};
