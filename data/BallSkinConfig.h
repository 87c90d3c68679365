#pragma once
// The skin table: one BallSkin per row, kept in row order (the store's list and the chest's
// pick go through them that way) and found by id.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/BallSkin.h"
#include "data/CSVReader.h"

class BallSkinConfig : public CSVReader {
 public:
  static constexpr const char* ResourcePath = "Data/CSV/BrivolCSV - BallSkinConfig";

  struct Attribute {
    static constexpr const char* ID = "id";
    static constexpr const char* FileName = "file_name";
    static constexpr const char* TrailColor = "trail_color";
    static constexpr const char* JointAnchor = "joint_anchor";
    static constexpr const char* Price = "price";
    static constexpr const char* Scale = "scale";
    static constexpr const char* BallEffectOffsetY = "ball_effect_offset_y";
  };

  BallSkinConfig() = default;
  BallSkinConfig(std::string_view path, int dataBeginRow);
  explicit BallSkinConfig(const Text& source);

  // Every skin, in row order. The records stay where they are for the whole run.
  const std::vector<BallSkin>& Skins() const { return skins_; }
  // The skin with this canonical id, or null.
  const BallSkin* FindSkin(std::string_view id) const;
  bool HasSkin(std::string_view id) const { return FindSkin(id) != nullptr; }

  // "x|y", e.g. "0|-0.25"; nothing when either half is not a number.
  static std::optional<engine::Vec2> ParseAnchor(std::string_view text);

 private:
  void Build();
  void AddRowSkin(int row);

  std::vector<BallSkin> skins_;
  std::map<std::string, std::size_t, std::less<>> index_;
};
