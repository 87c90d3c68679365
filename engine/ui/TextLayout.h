#pragma once
// Where a text's lines break and how big it is, with one font at one pixel size. Lines break
// at "\n", and, when wrapping, at spaces and between CJK characters so that no line is wider
// than the box (a single word wider than the box gets a line of its own and overflows). Labels
// draw exactly these lines, so a measurement here is what the screen shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

struct TextLine {
  std::size_t begin = 0;  // byte range of the line in the text, trailing blanks left out
  std::size_t end = 0;
  int width = 0;  // pixels
};

struct TextMeasure {
  std::vector<TextLine> lines;
  int width = 0;   // the widest line, pixels
  int height = 0;  // lines x line height
  int lineHeight = 0;
  bool overflowsWidth = false;
  bool overflowsHeight = false;
  bool fontMissing = false;
  bool fits() const { return !fontMissing && !overflowsWidth && !overflowsHeight; }
};

class TextLayout {
 public:
  // `text` is UTF-8. maxWidth <= 0: no width limit (and no wrapping); maxHeight <= 0: no height limit.
  static TextMeasure Measure(TTF_Font* font, std::string_view text, int maxWidth, int maxHeight, bool wrap);
  // The same with a font by family or file and pixel size; the fallback family is used when the
  // font lacks a character of the text, as labels do.
  static TextMeasure Measure(std::string_view familyOrFile, int pixelSize, std::string_view text, int maxWidth,
                             int maxHeight, bool wrap);
  // The font a label uses for this text: the one asked for, or the fallback family when it lacks
  // a character the fallback has.
  static TTF_Font* FontFor(std::string_view familyOrFile, int pixelSize, std::string_view text);
};

}  // namespace engine::ui
