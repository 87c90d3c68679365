#pragma once
// The cross-scene canvas (GlobalCanvas): the skin-store and challenge buttons at the left
// edge of the screen with their red dots, then, over everything else of the canvas, the skin
// store, the challenge dialog, the not-enough-coins dialog and the purchase confirmation.
// Built once, by the boot, beside the other objects that live across scene loads:
//   GlobalCanvasBuilder::Build();
// Its sort order puts it over the scenes' own canvases and under the loading mask and toasts.
namespace engine {
class GameObject;
}  // namespace engine
class GlobalCanvas;

class GlobalCanvasBuilder {
 public:
  static constexpr int kSortOrder = 100;
  static GlobalCanvas& Build();
};
