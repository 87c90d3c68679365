/*
 * Gives the shared pickup its coin meaning: Start hands OnCollect to the CollectableObj beside it,
 * which calls it once, on collection.
 */
#include "gameplay/CollectableCoin.h"

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/CollectableObj.h"

void CollectableCoin::Start() {
  CollectableObj* pickup = GetComponent<CollectableObj>();
  if (pickup == nullptr) {
    Log::e("CollectableCoin " + gameObject().Path() + " has no CollectableObj beside it");
    return;
  }
  pickup->OnOnArriveAction = [this] { OnCollect(); };
}

void CollectableCoin::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void CollectableCoin::OnCollect() {
  EventManager::instance().notify(MessageSystemEvents::Game::CollectCoinInLevel);
  // The position is still the place of pickup, since the flight to the ball starts only with a
  // later position update.
  EventManager::instance().notify(MessageSystemEvents::Effects::CoinPicked, transform().position());
  if (LineRef != nullptr) LineRef->SetActive(false);
}
