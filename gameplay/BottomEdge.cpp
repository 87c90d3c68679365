/*
 * Reports a ball that enters the zone, provided it is unhooked and moving down.
 */
#include "gameplay/BottomEdge.h"

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"

void BottomEdge::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Ball")) return;
  const Ball* ball = other.gameObject().GetComponent<Ball>();
  if (ball == nullptr || ball->Connected() || ball->BallRigidbody == nullptr) return;
  // A ball that is rising or level is let through, so one coming up from below raises no event.
  if (ball->BallRigidbody->velocity().y >= 0.0f) return;
  EventManager::instance().notify(MessageSystemEvents::Edge::BallTouchBottomEdge);
}
