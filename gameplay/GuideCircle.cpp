/*
 * Lays out and colours the sectors of the release guide, once on Start and again on request.
 */
#include "gameplay/GuideCircle.h"

#include "engine/render/SectorRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

void GuideCircle::Start() { RefreshGuideCircleParts(); }

void GuideCircle::RefreshGuideCircleParts() {
  for (const GuideCirclePart& part : GuideCircleParts) {
    if (part.Ref == nullptr) continue;
    if (auto* sector = part.Ref->GetComponent<engine::SectorRenderer>()) {
      sector->SetColor(part.Color);
      sector->SetSweepAngle(part.Angle);
    }
    // With Angle 60 the turn is -120, so a slice spanning 90 to 150 lands on -30 to 30.
    part.Ref->transform().SetLocalRotation(-part.Angle / 2.0f - 90.0f);
  }
}

void GuideCircle::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
