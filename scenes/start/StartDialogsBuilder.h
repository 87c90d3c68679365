#pragma once
// The start menu's dialogs, each a full-screen dimmed layer with a panel in the middle that
// shows and hides with the shared real-time animation: settings (sound and vibration
// switches), all levels done, and the star rating.
namespace engine {
class GameObject;
}  // namespace engine
class MultilingualForStartScene;
class StartUIController;

class StartDialogsBuilder {
 public:
  static void BuildSettings(engine::GameObject& canvas, StartUIController& ui, MultilingualForStartScene& texts);
  static void BuildExpectMoreLevels(engine::GameObject& canvas, StartUIController& ui,
                                    MultilingualForStartScene& texts);
  static void BuildRating(engine::GameObject& canvas, StartUIController& ui);
};
