/*
 * Builds the skin list while the table is being constructed, then answers lookups by id. Both
 * constructors let CSVReader take in the source first, then Build turns rows into skins. A row
 * with a bad or repeated id is logged and dropped, while a bad anchor or colour costs only that
 * field.
 */
#include "data/BallSkinConfig.h"

#include "core/Log.h"
#include "data/HexColor.h"

BallSkinConfig::BallSkinConfig(std::string_view path, int dataBeginRow) : CSVReader(path, dataBeginRow) { Build(); }

BallSkinConfig::BallSkinConfig(const Text& source) : CSVReader(source) { Build(); }

void BallSkinConfig::Build() {
  // Row 0 yields no skin.
  for (int row = 1; row < RowCount(); ++row) AddRowSkin(row);
}

void BallSkinConfig::AddRowSkin(int row) {
  const std::string where = Name() + ":" + std::to_string(LineOfRow(row)) + ": ";
  const std::optional<int> id = ParseInt(GetStringElementByAttribute(row, Attribute::ID).value_or(""));
  if (!id) {
    Log::e(where + "skin id is not a whole number; the row is left out");
    return;
  }
  BallSkin skin;
  // Writing the parsed number back gives one spelling per id, so duplicates are found by value,
  // not by cell text.
  skin.ID = std::to_string(*id);
  if (index_.contains(skin.ID)) {
    Log::e(where + "skin id " + skin.ID + " appears twice; the first row is kept");
    return;
  }
  skin.Name = GetStringElementByAttribute(row, Attribute::FileName).value_or("");
  const std::string anchor = GetStringElementByAttribute(row, Attribute::JointAnchor).value_or("");
  if (const std::optional<engine::Vec2> point = ParseAnchor(anchor)) {
    skin.JointAnchor = *point;
  } else {
    // The row stays, with the default-constructed anchor.
    Log::e(where + "joint_anchor \"" + anchor + "\" is not x|y");
  }
  const std::string color = GetStringElementByAttribute(row, Attribute::TrailColor).value_or("");
  // A colour that does not parse becomes clear, without a log line.
  skin.TrailColor = HexColor::Parse(color).value_or(engine::Color::Clear());
  skin.Price = GetIntElementByAttribute(row, Attribute::Price);
  skin.scale = GetFloatElementByAttribute(row, Attribute::Scale);
  skin.BallEffectOffsetY = GetFloatElementByAttribute(row, Attribute::BallEffectOffsetY);
  // The size before the push is the new skin's position, so this must precede push_back.
  index_.emplace(skin.ID, skins_.size());
  skins_.push_back(std::move(skin));
}

// Compares text exactly: "07" does not find skin "7" and returns null.
const BallSkin* BallSkinConfig::FindSkin(std::string_view id) const {
  const auto it = index_.find(id);
  return it == index_.end() ? nullptr : &skins_[it->second];
}

// Splits at the first bar: "1.5|-2" gives x 1.5 and y -2. Without a bar, or if either half fails
// to parse, there is no result.
std::optional<engine::Vec2> BallSkinConfig::ParseAnchor(std::string_view text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const std::optional<float> x = ParseFloat(text.substr(0, bar));
  const std::optional<float> y = ParseFloat(text.substr(bar + 1));
  if (!x || !y) return std::nullopt;
  return engine::Vec2{*x, *y};
}
