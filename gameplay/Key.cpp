#include "gameplay/Key.h"

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/GameObject.h"
#include "gameplay/BallContact.h"

void Key::OnTriggerEnter2D(engine::Collider2D& other) {
  if (BallContact::BallOf(other) == nullptr) return;
  EventManager::instance().notify(MessageSystemEvents::Ball::OnCollectKey);
  // Destroying deactivates at once, so a second contact of the same step finds it gone.
  engine::Destroy(gameObject());
}
