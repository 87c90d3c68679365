/*
 * Publishes the arrival event when a collider whose object is tagged "Ball" enters, and keeps no
 * state between entries.
 */
#include "gameplay/Destination.h"

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

void Destination::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Ball")) return;
  EventManager::instance().notify(MessageSystemEvents::Map::ArriveDes);
}
