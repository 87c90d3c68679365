#pragma once
// Fonts opened once by file and pixel size and kept for the run. A font is named by a family
// the library knows (DejaVu Sans for Latin and Portuguese, WenQuanYi Micro Hei for Chinese,
// each the game's own copy in the resources' Fonts folder by default, else the Debian path;
// changeable with SetFamilyFile) or by a file: a path, or a resource path ("Fonts/Title.ttf").
// When a family's file is missing, fontconfig is asked once (fc-match, where it exists); a
// font that cannot be found or opened is reported once, naming the file, and draws nothing.
//
// Text whose characters the chosen font lacks is drawn with the fallback family instead
// (the Chinese one by default), so a label switched to Chinese shows glyphs, not boxes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static constexpr std::string_view kSans = "DejaVu Sans";
  static constexpr std::string_view kSansBold = "DejaVu Sans Bold";
  static constexpr std::string_view kChinese = "WenQuanYi Micro Hei";

  // The file behind a family; a new family or a new file for a known one. Fonts already
  // opened from the old file stay open for those who hold them.
  static void SetFamilyFile(std::string family, std::filesystem::path file);
  // Where a family or a file name leads now; nothing when there is no such file.
  static std::optional<std::filesystem::path> Locate(std::string_view familyOrFile);
  // Whether fontconfig may be asked for missing families (on by default).
  static void SetSystemLookup(bool on);

  // The font at `pixelSize` (its em in pixels); null when it cannot be had (reported once).
  static TTF_Font* Get(std::string_view familyOrFile, int pixelSize);

  // The family tried when a text has characters its font lacks; empty for none.
  static void SetFallbackFamily(std::string family);
  static const std::string& FallbackFamily();

  // Whether the font has a glyph for every character of the text (line breaks and other
  // control characters need none).
  static bool Provides(TTF_Font* font, std::string_view utf8);
  static bool IsValidUtf8(std::string_view text);
  // Whether the font (family or file) has every character of the text; the characters it
  // lacks, once each in text order, go to `missing` when given. A font that cannot be had
  // provides nothing.
  static bool ProvidesAll(std::string_view familyOrFile, std::string_view utf8, std::u32string* missing = nullptr);
  // One line per built-in family whose file is missing, naming the file and the Debian
  // package that installs it; empty when all are there.
  static std::string CheckInstalled();

  // Fonts open now, and how many font files were opened in all (tests).
  static std::size_t OpenCount();
  static std::size_t OpenedTotal();
  // Closes every font, forgets what was reported and returns to the default families.
  static void Reset();
};

}  // namespace engine
