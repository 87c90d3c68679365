/*
 * Gives the shared pickup its slow-down meaning: Start hands OnCollect to the CollectableObj
 * beside it, which calls it once, on collection.
 */
#include "gameplay/CollectableSlowDown.h"

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/CollectableObj.h"

void CollectableSlowDown::Start() {
  CollectableObj* pickup = GetComponent<CollectableObj>();
  if (pickup == nullptr) {
    Log::e("CollectableSlowDown " + gameObject().Path() + " has no CollectableObj beside it");
    return;
  }
  // The action holds this component's address, so each copy has to install its own when it starts.
  pickup->OnOnArriveAction = [this] { OnCollect(); };
}

void CollectableSlowDown::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void CollectableSlowDown::OnCollect() {
  EventManager::instance().notify(MessageSystemEvents::Game::CollectSlowDown);
  if (LineRef != nullptr) LineRef->SetActive(false);
}
