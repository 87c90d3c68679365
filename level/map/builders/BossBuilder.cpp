/*
 * Builds a boss as a root object with the Boss component and, below it, a solid body, a hit point
 * bar and a hit effect. Build refuses bad input first, then creates the root and passes the same
 * Boss to the helpers, which tie their parts to it. The lane may not exist yet at that moment, so
 * its link is queued in the context and looked up by id later. Draw orders climb from block to
 * face, track and fill, so that these stack in that order.
 */
#include "level/map/builders/BossBuilder.h"

#include <string>

#include "core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Boss.h"
#include "gameplay/BossCollision.h"
#include "level/map/builders/MapObjectSetup.h"

using engine::GameObject;
using engine::Vec2;

engine::GameObject* BossBuilder::Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  if (!setup.HasArea()) return nullptr;
  // The fallback of 0 makes a missing TotalHp fail the same test as a value below 1. Both tests
  // come before Create, so a refused boss leaves no half-made object under the part.
  const int hp = setup.Int("TotalHp", 0);
  if (hp < 1) {
    setup.Problem("TotalHp is required and must be 1 or more, has " + std::to_string(hp) + "; not built");
    return nullptr;
  }
  GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  Boss& boss = made->AddComponent<Boss>();
  // Must be set before AddBar, which writes TotalHp into the label.
  boss.TotalHp = hp;
  AddBody(*made, boss, object.Size, looks);
  AddBar(*made, boss, object.Size, looks);
  AddHitEffect(*made, boss, object.Size, looks);
  LinkLane(boss, setup);
  return made;
}

void BossBuilder::AddBody(GameObject& made, Boss& boss, Vec2 size, const MapObjectLooks& looks) {
  GameObject& body = GameObject::Create("Body", &made.transform());
  body.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
  auto& shape = body.AddComponent<engine::BoxCollider2D>();
  shape.SetSize(size);
  shape.SetBounciness(looks.boss.bounciness);
  // The collider is on this child and the Boss on its parent, so the collision component needs a
  // reference back to it.
  body.AddComponent<BossCollision>().BossRef = &boss;
  SlicedBlock::Build(body, looks.boss.body, size, looks.layer, looks.blockOrder);
  engine::SpriteRenderer& face = PictureChild::Add(body, "Face", looks.boss.face, looks.layer, looks.blockOrder + 1);
  // The face is scaled by its height against the body's thickness: with a thickness of 1.0, a
  // share of 0.62 and a picture 1.24 units high, the scale is 0.5. A picture without height keeps
  // scale 1, which avoids a division by zero.
  const float native = face.sprite().size().y;
  const float thickness = SlicedBlock::LayoutOf(size).thickness;
  face.transform().SetLocalScale(native > 0.0f ? thickness * looks.boss.faceHeight / native : 1.0f);
}

void BossBuilder::AddBar(GameObject& made, Boss& boss, Vec2 size, const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  GameObject& bar = GameObject::Create("HpBar", &made.transform());
  // Half the body, the gap and half the bar put the bar's centre above the body: for a body 1.0
  // high with the default looks, 0.5 + 0.08 + 0.13 = 0.71.
  bar.transform().SetLocalPosition({0.0f, size.y / 2.0f + b.barGap + b.barSize.y / 2.0f});
  PictureChild::AddFitted(bar, "Track", b.barTrack, b.barSize, looks.layer, looks.blockOrder + 2);

  // Pivoted on its left end, so that it shortens towards the left as the points go.
  const engine::Sprite loaded = engine::Sprite::Load(b.barFill.sprite, b.barFill.pixelsPerUnit);
  GameObject& fill = GameObject::Create("Fill", &bar.transform());
  auto& renderer = fill.AddComponent<engine::SpriteRenderer>();
  // Wraps the same image in a new sprite, as the pivot is given when a sprite is made. If the
  // picture did not load, the renderer stays without a sprite and the rest of the bar is still
  // built.
  if (loaded) renderer.SetSprite(engine::Sprite(loaded.image(), loaded.pixelsPerUnit(), {0.0f, 0.5f}));
  renderer.SetSortingLayerName(looks.layer);
  renderer.SetSortingOrder(looks.blockOrder + 3);
  // The inset is taken off both sides: a 1.8 by 0.26 bar with 0.04 inset leaves 1.72 by 0.18. The
  // left-pivoted fill then starts at x = -0.86.
  const Vec2 inner{b.barSize.x - 2.0f * b.barFillInset, b.barSize.y - 2.0f * b.barFillInset};
  fill.transform().SetLocalPosition({-inner.x / 2.0f, 0.0f});
  // Comes after SetSprite, since the scale is worked out from what the renderer shows.
  fill.transform().SetLocalScale(PictureChild::ScaleToFit(renderer, inner));
  boss.HpProgressRefs = &fill.transform();

  GameObject& label = GameObject::Create("HpText", &bar.transform());
  // A new boss has all its points, so both numbers are TotalHp: 5 gives "HP 5/5".
  auto& text = label.AddComponent<engine::TextMesh>("HP " + std::to_string(boss.TotalHp) + "/" + std::to_string(boss.TotalHp));
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetCharacterSize(b.textSize);
  text.SetColor(b.textColor);
  text.SetOutline(b.textOutlineWidth, b.textOutline);
  text.SetSortingLayerName(looks.textLayer);
  boss.HpText = &text;
}

void BossBuilder::AddHitEffect(GameObject& made, Boss& boss, Vec2 size, const MapObjectLooks& looks) {
  // At the underside, where a ball swinging from the hooks below strikes.
  GameObject& hit = GameObject::Create("HitEffect", &made.transform());
  hit.transform().SetLocalPosition({0.0f, -size.y / 2.0f});
  auto& sparks = hit.AddComponent<engine::ParticleSystem>();
  sparks.settings() = looks.boss.hitSparks;
  sparks.SetMaxParticles(looks.boss.hitSparkCount);
  sparks.SetSortingLayerName(looks.effectLayer);
  // The effect is a template for copies, so it stays inactive and its own burst is not shown.
  hit.SetActive(false);
  boss.HitEffect = &hit;
}

void BossBuilder::LinkLane(Boss& boss, const MapObjectSetup& setup) {
  const std::optional<int> lane = setup.ObjectId("AcceLineRef");
  if (!lane) {
    setup.Problem("AcceLineRef is required; the boss hides no lane");
    return;
  }
  const int laneId = *lane;
  const int bossId = setup.object().Id;
  Boss* target = &boss;
  // Runs after Build has returned, when setup is gone, so it captures the two ids by value and the
  // boss by pointer. The boss must therefore still exist when the links are run. Waiting this long
  // lets a boss name a lane that stands after it in the part.
  setup.context().links.push_back([target, laneId, bossId](MapBuildContext& context) {
    target->AcceLineRef = context.Find(laneId);
    if (target->AcceLineRef != nullptr) return;
    const std::string part = context.partRoot != nullptr ? context.partRoot->name() : std::string("a map part");
    Log::e(part + ", object " + std::to_string(bossId) + " (Boss): AcceLineRef " + std::to_string(laneId) +
           " names no object of the part; the boss hides no lane");
  });
}
