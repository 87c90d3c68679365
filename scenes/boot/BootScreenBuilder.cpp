/*
 * Lays out the boot screen under one canvas and hands its changing parts to others. Main gets a
 * function that sets the bar's fill, and the language binding gets the loading label together with
 * the three description labels made for the transition canvas. Those labels must therefore exist
 * before Build is called. Nothing here runs per frame; the bar moves when Main calls the function.
 */
#include "scenes/boot/BootScreenBuilder.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"
#include "ui/menu/Main.h"
#include "ui/menu/MultilingualForMainScene.h"

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

namespace {

constexpr Vec2 kTrackSize{400.0f, 28.0f};
// 12 narrower and 10 lower than the track, so a centred fill leaves a rim of 6 at each end and 5
// above and below.
constexpr Vec2 kFillSize{388.0f, 18.0f};
constexpr float kBarY = 320.0f;  // from the bottom
constexpr Vec2 kNodeAt{0.0f, 330.0f};
constexpr float kRope = 300.0f;
constexpr float kRopeAngle = 28.0f;  // degrees from straight down
constexpr float kBallSize = 170.0f;
constexpr float kNodeSize = 110.0f;

GameObject& Anchored(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  eui::RectTransform& rect = eui::RectTransform::Create(name, parent);
  rect.Place(anchor, position, size);
  return rect.gameObject();
}

eui::Image& Sprite(GameObject& object, const char* resource) {
  auto& image = object.AddComponent<eui::Image>(engine::Sprite::Load(resource));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

// A ball on its rope, caught mid-swing: the game at a glance.
void BuildPicture(GameObject& canvas) {
  GameObject& picture = Anchored(canvas, "Picture", {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f});
  GameObject& rope = UiWidgets::Node(picture, "Rope", kNodeAt, {8.0f, kRope});
  auto* rect = rope.GetComponent<eui::RectTransform>();
  // The pivot is the rope's top middle, so the rope hangs from the node's position and turns about
  // it; a central pivot would swing both ends away from the node.
  rect->SetPivot({0.5f, 1.0f});
  rect->SetRotation(kRopeAngle);
  rope.AddComponent<eui::Image>(engine::Color{1.0f, 0.97f, 0.88f, 1.0f}).SetRaycastTarget(false);
  const float radians = kRopeAngle * 3.14159265f / 180.0f;
  // The rope's lower end, found from the same length and angle so that the ball stays attached
  // when either changes. With 300 at 28 degrees it is about 141 to the right and 265 down, which
  // puts the ball near (141, 65).
  const Vec2 ballAt{kNodeAt.x + kRope * std::sin(radians), kNodeAt.y - kRope * std::cos(radians)};
  Sprite(UiWidgets::Node(picture, "Node", kNodeAt, {kNodeSize, kNodeSize}), "Res/Nodes/Node-1");
  Sprite(UiWidgets::Node(picture, "Ball", ballAt, {kBallSize, kBallSize}), "Res/Ball/Starter");
}

eui::Image& BuildBar(GameObject& canvas) {
  GameObject& bar = Anchored(canvas, "ProgressBar", {0.5f, 0.0f}, {0.0f, kBarY}, kTrackSize);
  UiWidgets::Picture(bar, "Progress-Track", engine::Color::White()).SetRaycastTarget(false);
  GameObject& fillObject = UiWidgets::Node(bar, "Fill", {}, kFillSize);
  eui::Image& fill = UiWidgets::Picture(fillObject, "Progress-Fill", UiStyle::Get().coinGold);
  // The fill must stretch over the whole of kFillSize, whatever the proportions of its picture.
  fill.SetPreserveAspect(false);
  fill.SetRaycastTarget(false);
  // A filled image shows a share of itself instead of being resized: at 0.25 the left 97 of its
  // 388 units are visible.
  fill.SetType(eui::ImageType::Filled);
  fill.SetFillMethod(eui::FillMethod::Horizontal);
  fill.SetFillOrigin(eui::FillOrigin::Left);
  fill.SetFillAmount(0.0f);
  return fill;
}

}  // namespace

GameObject& BootScreenBuilder::Build(Main& main, const std::array<eui::Label*, 3>& gameDes) {
  const UiStyle& style = UiStyle::Get();
  GameObject& canvas = GameObject::Create(kName);
  canvas.AddComponent<eui::Canvas>();
  UiWidgets::Fill(canvas, "Background").AddComponent<eui::Image>(style.background).SetRaycastTarget(false);
  BuildPicture(canvas);

  eui::Label& loading = UiWidgets::Caption(canvas, "LoadingText", {}, {560.0f, 70.0f}, UiStyle::kBodySize);
  // Replaces the placement given by Caption with one measured from the bottom edge, like the
  // bar's. The text sits at 320 + 70 = 390 and moves along if kBarY changes.
  loading.GetComponent<eui::RectTransform>()->Place({0.5f, 0.0f}, {0.0f, kBarY + 70.0f}, {560.0f, 70.0f});
  loading.SetColor(style.textLight);
  loading.SetFont(std::string(engine::FontLibrary::kSansBold));

  eui::Image& fill = BuildBar(canvas);
  // The function holds a reference to the image itself, so it stays valid after Build returns but
  // must not be called once the canvas is destroyed.
  main.ProgressBar = [&fill](float value) { fill.SetFillAmount(value); };

  auto& texts = canvas.AddComponent<MultilingualForMainScene>();
  texts.LableLoading = &loading;
  // Matched by position alone: the array has to arrive as boss, key, reward, or the texts land on
  // the wrong screens.
  texts.GameDesBoss = gameDes[0];
  texts.GameDesKey = gameDes[1];
  texts.GameDesReward = gameDes[2];
  return canvas;
}
