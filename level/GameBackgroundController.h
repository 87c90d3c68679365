#pragma once
// The game scene's background: the camera's background colour behind two copies of one
// tile picture, stacked upwards. Whenever the camera passes the upper tile, the lower one
// leapfrogs above it, so two tiles cover a climb of any height. On "Game.RandomGameBg" the
// level picks a colour and a tile picture at random (from engine::Random::Default(), so a
// seeded run picks the same).
//
// In a window wider than the level's portrait view both tiles grow alike until they cover
// its width.
//
// The tile is a child object of the scene (never this component's own object or one of its
// ancestors: it is copied when this component starts). For the view to stay covered, a tile
// must be at least as high as the view and its sprite's pivot at its centre; the tiles
// shipped in Res/Background/ (see BackgroundArt) are.
#include <array>
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class Camera;
}  // namespace engine

class GameBackgroundController : public engine::Cloneable<GameBackgroundController, MessageSystemBehaviour> {
 public:
  // The colours "Game.RandomGameBg" picks from. Set in the scene.
  std::vector<engine::Color> BgColors;
  // The tile pictures it picks from. Set in the scene.
  std::vector<engine::Sprite> BgTextures;
  // The first tile. Set in the scene.
  engine::SpriteRenderer* BgTextureContainer = nullptr;
  // The height of one tile in world units (measured when this component starts).
  float BgTextureLength = 0.0f;
  // How many times the tiles have leapfrogged.
  int CurrentUseBgTextureIndex = 0;
  // The first tile and its copy (when this component has started).
  std::array<engine::GameObject*, 2> BgTextureContainers{};

  void Awake() override;
  void Start() override;
  // After the camera's own LateUpdate when the camera was created first (the scene's order);
  // otherwise one frame behind it, which a tile higher than the view hides.
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // "Game.RandomGameBg": a random colour for the camera and picture for the first tile.
  void RandomGameBg();

 private:
  bool MakeTiles();
  void PlaceNextBgTexture();
  engine::GameObject* NextTile() const;
  void FitTilesToView(const engine::Camera& camera);

  engine::Vec2 sceneScale_{1.0f, 1.0f};  // the tile's scale as the scene made it

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&GameBackgroundController::BgTextureContainer, &GameBackgroundController::BgTextureContainers);
};
