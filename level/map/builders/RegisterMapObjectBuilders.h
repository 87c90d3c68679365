#pragma once
// Registers the builders of every map-object class besides "Node" (Obstacle, AccelerateArea,
// AccelerateBall, DecelerateArea, Coin, SlowDown, Key, Boss) with these looks, and sets the
// collisions of the layer smashed obstacles fall on. The game scene's builder calls it once.
#include "level/map/builders/MapObjectLooks.h"

void RegisterMapObjectBuilders(const MapObjectLooks& looks = MapObjectLooks{});
