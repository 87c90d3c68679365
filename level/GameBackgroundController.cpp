#include "level/GameBackgroundController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/system/Random.h"

namespace {

// A uniformly drawn index of a list that is not empty.
std::size_t DrawIndex(std::size_t count) {
  return static_cast<std::size_t>(engine::Random::Default().Range(0, static_cast<int>(count)));
}

}  // namespace

void GameBackgroundController::Awake() {
  RegisterEvent(MessageSystemEvents::Game::RandomGameBg,
                EventHandler::Of<&GameBackgroundController::RandomGameBg>(this));
}

void GameBackgroundController::Start() {
  if (!MakeTiles()) return;
  // With the counter at 0 the first tile is the current one, so the call below puts the copy one
  // height above it.
  BgTextureContainers[0]->transform().SetPosition({0.0f, 0.0f});
  PlaceNextBgTexture();
}

bool GameBackgroundController::MakeTiles() {
  const std::string where = "GameBackgroundController on '" + gameObject().Path() + "': ";
  if (BgTextureContainer == nullptr) {
    Log::e(where + "no BgTextureContainer is set; the background stays where the scene put it");
    return false;
  }
  engine::GameObject& tile = BgTextureContainer->gameObject();
  engine::Transform& tileTransform = tile.transform();
  if (transform().IsChildOf(tileTransform)) {
    Log::e(where + "the tile '" + tile.Path() + "' holds this component; copying it would copy the controller too");
    return false;
  }
  BgTextureLength = BgTextureContainer->sprite().size().y * tileTransform.localScale().y;
  if (!(BgTextureLength > 0.0f)) {
    Log::e(where + "the tile '" + tile.Path() + "' has no picture or no height; the background stays still");
    return false;
  }
  engine::GameObject& copy = engine::Instantiate(tile, tileTransform.parent());
  copy.transform().SetLocalScale(tileTransform.localScale());
  BgTextureContainers = {&tile, &copy};
  sceneScale_ = tileTransform.localScale();
  return true;
}

// A window made wider than the level's portrait view (the camera keeps its size) shows more
// than the tile's width: the tiles grow, both alike, until they cover it, so no bubble is cut
// at a tile's side. Their height grows with them, and the next tile keeps meeting the first.
void GameBackgroundController::FitTilesToView(const engine::Camera& camera) {
  const float tileWidth = BgTextureContainer != nullptr ? BgTextureContainer->sprite().size().x * sceneScale_.x : 0.0f;
  if (!(tileWidth > 0.0f)) return;
  const float grow = std::max(1.0f, camera.ViewRect().size().x / tileWidth);
  const engine::Vec2 scale = sceneScale_ * grow;
  engine::Transform& first = BgTextureContainers[0]->transform();
  if (std::abs(first.localScale().y - scale.y) <= scale.y * 1e-3f) return;
  for (engine::GameObject* tile : BgTextureContainers) tile->transform().SetLocalScale(scale);
  BgTextureLength = BgTextureContainer->sprite().size().y * scale.y;
  PlaceNextBgTexture();
}

engine::GameObject* GameBackgroundController::NextTile() const {
  // Counter 0 gives slot 1, counter 1 gives slot 0, and so on in turn.
  return BgTextureContainers[static_cast<std::size_t>((CurrentUseBgTextureIndex + 1) % 2)];
}

void GameBackgroundController::PlaceNextBgTexture() {
  const engine::Transform& current =
      BgTextureContainers[static_cast<std::size_t>(CurrentUseBgTextureIndex % 2)]->transform();
  engine::Transform& next = NextTile()->transform();
  const engine::Vec2 at = current.position();
  // Placed relative to the current tile, not from the counter, so the pair stays joined wherever
  // that tile stands.
  next.SetPosition({at.x, at.y + BgTextureLength});
  next.SetLocalZ(current.localZ());
}

void GameBackgroundController::LateUpdate() {
  engine::GameObject* next = NextTile();
  const engine::Camera* camera = engine::Camera::main();
  if (next == nullptr || next->isDestroyed() || camera == nullptr) return;
  FitTilesToView(*camera);
  const float cameraY = camera->transform().position().y;
  // A camera that jumped more than a tile (a level starting high up) is caught up at once.
  // Far up, adding a tile's height may no longer change a float: stop rather than spin.
  float nextY = next->transform().position().y;
  while (cameraY > nextY) {
    ++CurrentUseBgTextureIndex;
    PlaceNextBgTexture();
    const float placedY = NextTile()->transform().position().y;
    if (!(placedY > nextY)) break;
    nextY = placedY;
  }
}

void GameBackgroundController::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void GameBackgroundController::RandomGameBg() {
  if (BgColors.empty()) {
    Log::e("GameBackgroundController on '" + gameObject().Path() + "': BgColors is empty; the colour stays");
  } else {
    const engine::Color color = BgColors[DrawIndex(BgColors.size())];
    if (engine::Camera* camera = engine::Camera::main()) camera->SetBackgroundColor(color);
  }
  if (BgTextures.empty() || BgTextureContainer == nullptr) {
    Log::e("GameBackgroundController on '" + gameObject().Path() + "': no BgTextures or no tile; the picture stays");
  } else {
    BgTextureContainer->SetSprite(BgTextures[DrawIndex(BgTextures.size())]);
  }
}
