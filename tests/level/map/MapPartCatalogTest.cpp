// The catalog is the one source of the loader, the designer's docs and Tiled's object types:
// its own entries are consistent, and the written copies match it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CaseName.h"
#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartCatalogDocs.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

namespace fs = std::filesystem;

// Checks each catalog entry against its own rules, tries chosen values at the limits, then
// compares generated text with two files of the repository. Those two docs tests read their file
// through ReadAll and, on a mismatch, leave the new text in the temp folder through Expected. The
// root is four parent_path steps above this source path (map, level, tests, root), so moving the
// file to another depth breaks both of them.
const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();

// Binary mode keeps the line endings as stored, because callers compare exact text. A file that
// cannot be opened gives an empty string and no error, so the callers' checks have to catch it.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of what the file should hold, to paste in when the catalog changed.
std::string Expected(const std::string& name, const std::string& text) {
  const fs::path out = fs::temp_directory_path() / name;
  // GoogleTest evaluates a streamed message only when its check fails, so a passing run writes
  // nothing. The temporary stream closes at the end of this statement, before the path is
  // reported.
  std::ofstream(out, std::ios::binary) << text;
  return "the catalog changed: the expected text is in " + out.string();
}

// The position a default of this type must have among the value's alternatives, so the numbers
// have to follow their order. A type without a case gets 99, which fails the index check.
std::size_t IndexOf(MapPropertyType type) {
  switch (type) {
    case MapPropertyType::Bool:
      return 0;
    case MapPropertyType::Int:
      return 1;
    case MapPropertyType::Float:
      return 2;
    case MapPropertyType::Enum:
      return 3;
    case MapPropertyType::Pair:
      return 4;
    case MapPropertyType::Object:
      return 5;
  }
  return 99;
}

TEST(MapPartCatalog, EveryDefaultIsOfItsTypeAndAllowed) {
  for (const MapClassSpec& type : MapPartCatalog::Classes()) {
    EXPECT_FALSE(type.Shapes.empty()) << type.Name;
    for (const MapPropertySpec& spec : type.Properties) {
      SCOPED_TRACE(std::string(type.Name) + "." + spec.Name);
      if (spec.Type == MapPropertyType::Enum) {
        EXPECT_FALSE(spec.Choices.empty());
      }
      // An empty name means the setting depends on no other; otherwise the named setting must
      // belong to the same class.
      if (*spec.RequiredWhenNonZero != '\0') {
        EXPECT_NE(type.FindProperty(spec.RequiredWhenNonZero), nullptr);
      }
      if (!spec.Default) continue;
      EXPECT_EQ(spec.Default->index(), IndexOf(spec.Type));
      EXPECT_FALSE(spec.CheckValue(*spec.Default).has_value());
    }
  }
}

TEST(MapPartCatalog, FindsClassesAndPropertiesByExactName) {
  ASSERT_NE(MapPartCatalog::Find("Boss"), nullptr);
  EXPECT_EQ(MapPartCatalog::Find("boss"), nullptr);
  EXPECT_NE(MapPartCatalog::Find("Node")->FindProperty("NodeSize"), nullptr);
  // TotalHp is a setting of Boss, so this shows that the lookup stays within one class.
  EXPECT_EQ(MapPartCatalog::Find("Node")->FindProperty("TotalHp"), nullptr);
  EXPECT_TRUE(MapPartCatalog::Find("Obstacle")->Allows(MapShape::Ellipse));
  EXPECT_FALSE(MapPartCatalog::Find("Coin")->Allows(MapShape::Rectangle));
}

struct ValueCase {
  const char* className;
  const char* property;
  MapPartValue value;
  bool allowed;
};

class CatalogValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CatalogValues, AllowedOrNot) {
  const ValueCase& c = GetParam();
  const MapPropertySpec* spec = MapPartCatalog::Find(c.className)->FindProperty(c.property);
  ASSERT_NE(spec, nullptr);
  EXPECT_EQ(!spec->CheckValue(c.value).has_value(), c.allowed) << MapPartCatalog::ValueText(c.value);
}

// Values on both sides of a limit: NodeSize takes 1 and 3 but refuses 0 and 4, and Range takes
// 0.01 but refuses 0 itself. MoveVelocity may be negative, MoveSpeed may not.
INSTANTIATE_TEST_SUITE_P(
    Limits, CatalogValues,
    ::testing::Values(ValueCase{"Node", "NodeSize", 1, true}, ValueCase{"Node", "NodeSize", 3, true},
                      ValueCase{"Node", "NodeSize", 0, false}, ValueCase{"Node", "NodeSize", 4, false},
                      ValueCase{"Node", "Type", std::string("Unstable"), true},
                      ValueCase{"Node", "Type", std::string("unstable"), false},
                      ValueCase{"Coin", "Range", 0.01f, true}, ValueCase{"Coin", "Range", 0.0f, false},
                      ValueCase{"SlowDown", "MoveSpeed", -1.0f, false}, ValueCase{"Boss", "TotalHp", 1, true},
                      ValueCase{"Boss", "TotalHp", 0, false}, ValueCase{"Obstacle", "MoveVelocity", -3.0f, true}),
    [](const auto& p) {
      const std::string value = std::visit(
          [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Has to be if constexpr: the lambda is instantiated for every alternative, and a
            // plain if would also compile the branches that do not fit the type.
            if constexpr (std::is_same_v<V, std::string>)
              return v;
            else if constexpr (std::is_arithmetic_v<V>)
              return NumberName(v);
            else
              return "other";
          },
          p.param.value);
      return CaseName(std::string(p.param.className) + "_" + p.param.property + "_" + value +
                      (p.param.allowed ? "_allowed" : "_refused"));
    });

TEST(MapPartCatalogDocs, TheDesignersPageHoldsTheCatalog) {
  const std::string page = ReadAll(kRoot / "docs" / "map-parts.md");
  const std::string begin = "<!-- catalog: begin -->\n";
  const std::string end = "<!-- catalog: end -->";
  const std::size_t from = page.find(begin);
  const std::size_t to = page.find(end);
  ASSERT_NE(from, std::string::npos) << "docs/map-parts.md lacks the catalog markers";
  ASSERT_NE(to, std::string::npos);
  // The begin marker includes its line break, 24 characters in all: found at 100, with the end
  // marker at 300, it leaves a block of 176 characters from 124. Both markers are asserted first
  // because substr cannot work from npos.
  const std::string block = page.substr(from + begin.size(), to - from - begin.size());
  const std::string expected = "\n" + MapPartCatalogDocs::Markdown() + "\n";
  EXPECT_EQ(block, expected) << Expected("map-parts-catalog.md", expected);
}

TEST(MapPartCatalogDocs, TiledObjectTypesMatchTheCatalog) {
  const std::string expected = MapPartCatalogDocs::TiledObjectTypes();
  EXPECT_EQ(ReadAll(kRoot / "tools" / "mapparts" / "objecttypes.json"), expected)
      << Expected("objecttypes.json", expected);
  // A missing file reads as empty and would equal an empty generated text; this check rules that
  // out.
  EXPECT_NE(expected.find("\"name\": \"NodeSize\""), std::string::npos);
}

}  // namespace
