#include "level/map/builders/MapObjectLooks.h"

#include "data/HexColor.h"

MapObjectLooks::MapObjectLooks() = default;

engine::ParticleSettings MapObjectLooks::BossLooks::DefaultHitSparks() {
  engine::ParticleSettings sparks;
  sparks.duration = 0.5f;
  sparks.looping = false;
  sparks.playOnAwake = true;  // a copy plays as it is shown
  // The whole burst leaves at once and the rate of 0 adds none later. hitSparkCount, which caps
  // the particles, is also 18, so raise both together.
  sparks.burst = 18;
  sparks.rate = 0.0f;
  sparks.lifetime = {0.3f, 0.5f};
  sparks.speed = {2.0f, 4.0f};
  sparks.direction = -90.0f;  // mostly down, back at the ball that struck
  sparks.spread = 220.0f;
  sparks.gravity = {0.0f, -6.0f};
  sparks.startSize = 0.14f;
  sparks.endSize = 0.02f;
  sparks.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
  sparks.endColor = {1.0f, 0.82f, 0.25f, 0.0f};
  sparks.softness = 0.4f;
  sparks.space = engine::ParticleSpace::World;
  // Copies clear themselves away when they finish, so hits do not pile up objects.
  sparks.stopAction = engine::ParticleStopAction::Destroy;
  return sparks;
}

namespace {

MapObjectLooks::BossStyle Look(const std::string& name, std::string_view colour) {
  const float ppu = MapObjectLooks::kPixelsPerUnit;
  const std::string at = "Res/Bosses/" + name;
  MapObjectLooks::BossStyle style;
  style.name = name;
  style.body = {{at + "-Cap", ppu}, {at + "-Middle", ppu}};
  style.flash = {{at + "-Flash-Cap", ppu}, {at + "-Flash-Middle", ppu}};
  style.face = {at + "-Face", ppu};
  style.pieces = HexColor::Parse(colour).value_or(engine::Color::White());
  return style;
}

MapObjectLooks::BossStyle Trimmed(MapObjectLooks::BossStyle style, float size, float y, float spacing, float clear) {
  style.trim = {"Res/Bosses/" + style.name + "-Trim", MapObjectLooks::kPixelsPerUnit};
  style.trimSize = size;
  style.trimY = y;
  style.trimSpacing = spacing;
  style.trimClear = clear;
  return style;
}

}  // namespace

// Light bodies under the dark ink outline, so that each stands out from every background;
// each its own ends, trim and face (docs/art.md, "Bosses"). Trims on the top edge keep clear
// of the hit-point bar above the middle.
std::vector<MapObjectLooks::BossStyle> MapObjectLooks::BossLooks::DefaultStyles() {
  return {
      Look("Blob", "FFE066"),
      Trimmed(Look("Brick", "FFC9A8"), 0.3f, 0.0f, 0.75f, 0.75f),
      Trimmed(Look("Frost", "A6EEFF"), 0.34f, -0.62f, 0.42f, 0.0f),
      Trimmed(Look("Thorn", "C8F56A"), 0.34f, 0.62f, 0.42f, 1.0f),
      Trimmed(Look("Moon", "EEE6FF"), 0.3f, 0.05f, 0.9f, 0.8f),
      Trimmed(Look("King", "FFD84A"), 0.36f, 0.6f, 0.5f, 1.0f),
      Trimmed(Look("Knight", "DCE4EE"), 0.3f, 0.0f, 0.7f, 0.75f),
  };
}

const MapObjectLooks::BossStyle* MapObjectLooks::BossLooks::Style(std::string_view name) const {
  for (const BossStyle& style : styles) {
    if (style.name == name) return &style;
  }
  return nullptr;
}

engine::ParticleSettings MapObjectLooks::BossLooks::DefaultPieces() {
  engine::ParticleSettings pieces;
  pieces.duration = 0.1f;
  pieces.looping = false;
  pieces.playOnAwake = true;
  pieces.rate = 0.0f;
  pieces.lifetime = {0.7f, 1.0f};
  pieces.speed = {2.5f, 5.0f};
  pieces.direction = 90.0f;
  pieces.spread = 300.0f;
  // They fall back soon: a burst where the boss stood, well under the HUD at the top.
  pieces.gravity = {0.0f, -11.0f};
  pieces.startSize = 0.34f;
  pieces.endSize = 0.22f;
  pieces.rotation = {0.0f, 360.0f};
  pieces.spin = {-540.0f, 540.0f};
  pieces.shape = engine::ParticleShape::Sprite;
  pieces.space = engine::ParticleSpace::World;
  pieces.stopAction = engine::ParticleStopAction::Destroy;
  return pieces;
}

engine::ParticleSettings MapObjectLooks::BossLooks::DefaultBreakSparks() {
  engine::ParticleSettings sparks = DefaultHitSparks();
  sparks.burst = 40;
  sparks.speed = {3.0f, 6.5f};
  sparks.direction = 90.0f;
  sparks.spread = 360.0f;
  sparks.lifetime = {0.3f, 0.6f};
  sparks.startSize = 0.2f;
  // The ring is the burst's own system: its play outlasts every piece (0.1 s of shooting, at
  // most 1 s of flight), so that the burst it takes along when it ends has finished.
  sparks.duration = 1.15f;
  return sparks;
}
