#pragma once
// Breaks a world text into lines that fit a column budget, whenever its text changes (a
// language change writes the whole text again). A world text has no box of its own, so a
// long tutorial sentence would otherwise run off the sides of the view. Wide (CJK) letters
// count two columns and may break anywhere; other text breaks at spaces.
#include <string>
#include <string_view>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class TextMesh;
}  // namespace engine

class WorldTextWrap : public engine::Cloneable<WorldTextWrap> {
 public:
  engine::TextMesh* Text = nullptr;
  int MaxColumns = 26;

  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  static std::string Wrap(std::string_view text, int maxColumns);

 private:
  std::string wrapped_;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&WorldTextWrap::Text);
};
