#include "level/map/builders/BossBuilder.h"

#include <string>

#include "core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Boss.h"
#include "gameplay/BossCollision.h"
#include "gameplay/BossReaction.h"
#include "gameplay/SlicedSprite.h"
#include "gameplay/TextKeepOut.h"
#include "level/map/builders/MapObjectSetup.h"

using engine::GameObject;
using engine::Vec2;

engine::GameObject* BossBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                       const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  if (!setup.HasArea()) return nullptr;
  const int hp = setup.Int("TotalHp", 0);
  if (hp < 1) {
    setup.Problem("TotalHp is required and must be 1 or more, has " + std::to_string(hp) + "; not built");
    return nullptr;
  }
  if (looks.boss.styles.empty()) {
    setup.Problem("the scene gives no boss looks; not built");
    return nullptr;
  }
  GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  Boss& boss = made->AddComponent<Boss>();
  boss.TotalHp = hp;
  BossReaction& reaction = made->AddComponent<BossReaction>();
  boss.Reaction = &reaction;
  const Style& style = StyleOf(setup, looks);
  AddBody(*made, boss, reaction, object.Size, style, looks);
  AddBar(*reaction.Drawn, boss, object.Size, looks);
  AddHitEffect(*reaction.Drawn, boss, object.Size, looks);
  AddBurst(*made, reaction, object.Size, style, looks);
  KeepTextsOff(*made, object.Size, looks);
  LinkLane(boss, setup);
  return made;
}

const MapObjectLooks::BossStyle& BossBuilder::StyleOf(const MapObjectSetup& setup, const MapObjectLooks& looks) {
  const std::string name = setup.Text("Look");
  if (name.empty()) return looks.boss.styles.front();
  if (const Style* style = looks.boss.Style(name)) return *style;
  setup.Problem("Look \"" + name + "\" is no boss look; drawn as " + looks.boss.styles.front().name);
  return looks.boss.styles.front();
}

void BossBuilder::AddBody(GameObject& made, Boss& boss, BossReaction& reaction, Vec2 size, const Style& style,
                          const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  GameObject& body = GameObject::Create("Body", &made.transform());
  body.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
  auto& shape = body.AddComponent<engine::BoxCollider2D>();
  shape.SetSize(size);
  shape.SetBounciness(b.bounciness);
  body.AddComponent<BossCollision>().BossRef = &boss;
  // What is seen, apart from the solid part, so that the break hides it and keeps the body.
  GameObject& drawn = GameObject::Create("Drawn", &made.transform());
  reaction.Drawn = &drawn;
  SlicedBlock::Build(drawn, style.body, size, looks.layer, looks.blockOrder);
  SlicedSprite& flash = SlicedBlock::Build(drawn, style.flash, size, looks.layer, looks.blockOrder + 3);
  flash.gameObject().SetName("Flash");
  flash.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  reaction.Flash = &flash;
  AddTrim(drawn, size, style, looks);
  AddCracks(drawn, reaction, size, looks);
  engine::SpriteRenderer& face = PictureChild::Add(drawn, "Face", style.face, looks.layer, looks.blockOrder + 2);
  const float native = face.sprite().size().y;
  const float thickness = SlicedBlock::LayoutOf(size).thickness;
  face.transform().SetLocalScale(native > 0.0f ? thickness * b.faceHeight / native : 1.0f);
  reaction.Face = &face;
  reaction.FaceSprite = face.sprite();
  reaction.WinceSprite = engine::Sprite::Load(b.wince.sprite, b.wince.pixelsPerUnit);
  reaction.FlashSeconds = b.flashSeconds;
  reaction.FlashAlpha = b.flashAlpha;
  reaction.WinceSeconds = b.winceSeconds;
}

// Copies of the trim picture at even steps along the length, none within trimClear of the
// middle; a boss stood on end is trimmed along its height.
void BossBuilder::AddTrim(GameObject& drawn, Vec2 size, const Style& style, const MapObjectLooks& looks) {
  if (style.trim.sprite.empty() || style.trimSpacing <= 0.0f) return;
  const SlicedBlock::Layout layout = SlicedBlock::LayoutOf(size);
  GameObject& trim = GameObject::Create("Trim", &drawn.transform());
  if (layout.upright) trim.transform().SetLocalRotation(90.0f);
  const float edge = layout.length / 2.0f - style.trimSize * layout.thickness;
  const Vec2 each{style.trimSize * layout.thickness, style.trimSize * layout.thickness};
  // Counted, not stepped: a float counter would drift a little with every step.
  for (int i = 0;; ++i) {
    const float x = style.trimSpacing * (static_cast<float>(i) + 0.5f);
    if (x > edge) break;
    if (x < style.trimClear) continue;
    for (const float side : {-1.0f, 1.0f}) {
      engine::SpriteRenderer& piece =
          PictureChild::AddFitted(trim, "Piece", style.trim, each, looks.layer, looks.blockOrder + 1);
      piece.transform().SetLocalPosition({side * x, style.trimY * layout.thickness});
    }
  }
}

void BossBuilder::AddCracks(GameObject& drawn, BossReaction& reaction, Vec2 size, const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  const SlicedBlock::Layout layout = SlicedBlock::LayoutOf(size);
  GameObject& cracks = GameObject::Create("Cracks", &drawn.transform());
  if (layout.upright) cracks.transform().SetLocalRotation(90.0f);
  const Vec2 crackSize{layout.thickness * 0.5f, layout.thickness};
  const MapObjectLooks::Picture* pictures[] = {&b.crack1, &b.crack2};
  GameObject** slots[] = {&reaction.FirstCrack, &reaction.SecondCrack};
  for (int i = 0; i < 2; ++i) {
    engine::SpriteRenderer& crack = PictureChild::AddFitted(cracks, i == 0 ? "Crack1" : "Crack2", *pictures[i],
                                                            crackSize, looks.layer, looks.blockOrder + 1);
    // The first to the left of the face, the second to the right.
    crack.transform().SetLocalPosition({(i == 0 ? -1.0f : 1.0f) * b.crackAt * layout.length, 0.0f});
    crack.gameObject().SetActive(false);
    *slots[i] = &crack.gameObject();
  }
}

void BossBuilder::AddBar(GameObject& drawn, Boss& boss, Vec2 size, const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  GameObject& bar = GameObject::Create("HpBar", &drawn.transform());
  bar.transform().SetLocalPosition({0.0f, size.y / 2.0f + b.barGap + b.barSize.y / 2.0f});
  PictureChild::AddFitted(bar, "Track", b.barTrack, b.barSize, looks.layer, looks.blockOrder + 4);

  // Pivoted on its left end, so that it shortens towards the left as the points go.
  const engine::Sprite loaded = engine::Sprite::Load(b.barFill.sprite, b.barFill.pixelsPerUnit);
  GameObject& fill = GameObject::Create("Fill", &bar.transform());
  auto& renderer = fill.AddComponent<engine::SpriteRenderer>();
  if (loaded) renderer.SetSprite(engine::Sprite(loaded.image(), loaded.pixelsPerUnit(), {0.0f, 0.5f}));
  renderer.SetSortingLayerName(looks.layer);
  renderer.SetSortingOrder(looks.blockOrder + 5);
  const Vec2 inner{b.barSize.x - 2.0f * b.barFillInset, b.barSize.y - 2.0f * b.barFillInset};
  fill.transform().SetLocalPosition({-inner.x / 2.0f, 0.0f});
  fill.transform().SetLocalScale(PictureChild::ScaleToFit(renderer, inner));
  boss.HpProgressRefs = &fill.transform();

  GameObject& label = GameObject::Create("HpText", &bar.transform());
  auto& text =
      label.AddComponent<engine::TextMesh>("HP " + std::to_string(boss.TotalHp) + "/" + std::to_string(boss.TotalHp));
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetCharacterSize(b.textSize);
  text.SetColor(b.textColor);
  text.SetOutline(b.textOutlineWidth, b.textOutline);
  text.SetSortingLayerName(looks.textLayer);
  boss.HpText = &text;
}

void BossBuilder::AddHitEffect(GameObject& drawn, Boss& boss, Vec2 size, const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  // At the underside, where a ball swinging from the hooks below strikes. With what is seen
  // of the boss, so that the break hides the last hit's copy too: nothing of it flies up.
  GameObject& hit = GameObject::Create("HitEffect", &drawn.transform());
  hit.transform().SetLocalPosition({0.0f, -size.y / 2.0f});
  auto& sparks = hit.AddComponent<engine::ParticleSystem>();
  sparks.settings() = b.hitSparks;
  sparks.SetMaxParticles(b.hitSparkCount);
  sparks.SetSortingLayerName(looks.effectLayer);
  // The "-1" rises from the bar's right end; the copy goes with the sparks.
  GameObject& minus = GameObject::Create("Minus", &hit.transform());
  const Vec2 from{b.barSize.x / 2.0f + b.minusSize, size.y + b.barGap + b.barSize.y / 2.0f};
  minus.transform().SetLocalPosition(from);
  auto& text = minus.AddComponent<engine::TextMesh>("-1");
  text.SetFont(std::string(engine::FontLibrary::kSansBold));
  text.SetCharacterSize(b.minusSize);
  text.SetColor(b.minusColor);
  text.SetOutline(b.textOutlineWidth * 1.6f, b.textOutline);
  text.SetSortingLayerName(looks.textLayer);
  const float t = b.minusSeconds;
  minus.AddComponent<engine::Animator>().AddClip(
      "Show", engine::AnimationClip("Show")
                  .Position({{0, from}, {t, {from.x, from.y + b.minusRise}, engine::Ease::OutQuad}})
                  .Scale({{0, {0.5f, 0.5f}}, {0.15f * t, {1.25f, 1.25f}}, {0.3f * t, {1, 1}}})
                  .Alpha({{0, 1}, {0.6f * t, 1}, {t, 0}}));
  minus.GetComponent<engine::Animator>()->SetDefaultTrigger("Show");
  hit.SetActive(false);
  boss.HitEffect = &hit;
}

// The pieces fly from three places along the boss, over a ring of sparks from its middle.
void BossBuilder::AddBurst(GameObject& made, BossReaction& reaction, Vec2 size, const Style& style,
                           const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  const SlicedBlock::Layout layout = SlicedBlock::LayoutOf(size);
  GameObject& burst = GameObject::Create("Burst", &made.transform());
  auto& sparks = burst.AddComponent<engine::ParticleSystem>();
  sparks.settings() = b.breakSparks;
  sparks.SetMaxParticles(b.breakSparks.burst);
  sparks.SetSortingLayerName(looks.effectLayer);
  for (const float along : {-1.0f / 3.0f, 0.0f, 1.0f / 3.0f}) {
    GameObject& from = GameObject::Create("Pieces", &burst.transform());
    const float offset = along * layout.length;
    from.transform().SetLocalPosition(layout.upright ? Vec2{0.0f, offset} : Vec2{offset, 0.0f});
    auto& shard =
        from.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(b.shard.sprite, b.shard.pixelsPerUnit));
    shard.SetEnabled(false);  // only its particles are drawn
    auto& pieces = from.AddComponent<engine::ParticleSystem>();
    pieces.settings() = b.pieces;
    pieces.settings().burst = b.piecesEach;
    pieces.settings().startColor = style.pieces;
    pieces.settings().endColor = {style.pieces.r, style.pieces.g, style.pieces.b, 0.0f};
    pieces.SetMaxParticles(b.piecesEach);
    pieces.SetSortingLayerName(looks.effectLayer);
  }
  burst.SetActive(false);
  reaction.Burst = &burst;
}

void BossBuilder::KeepTextsOff(GameObject& made, Vec2 size, const MapObjectLooks& looks) {
  const MapObjectLooks::BossLooks& b = looks.boss;
  const float top = size.y / 2.0f + b.barGap + b.barSize.y;
  auto& keep = made.AddComponent<TextKeepOut>();
  keep.Size = {size.x, top + size.y / 2.0f};
  keep.Offset = {0.0f, (top - size.y / 2.0f) / 2.0f};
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
