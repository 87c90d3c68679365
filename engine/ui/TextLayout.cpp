/*
 * Splits UTF-8 text into lines, kept as byte ranges, and measures them with SDL_ttf. Measure cuts
 * the text at newlines and hands each paragraph to WrapParagraph, or straight to AddLine when not
 * wrapping. Both append to the same TextMeasure, whose totals are worked out after the last line.
 * When the caller names a font, FontFor chooses it first, because the widths depend on it.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/render/FontLibrary.h"

namespace engine::ui {
namespace {

// The code point at `i` and its length in bytes; a bad byte counts as one character.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length) {
  const auto b = static_cast<unsigned char>(s[i]);
  length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text is taken as a single byte, so the loop below never
  // reads past the end.
  if (b < 0x80 || i + length > s.size()) {
    length = 1;
    return b;
  }
  // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E4 B8 AD
  // gives 4, then 0x138, then 0x4E2D.
  char32_t cp = b & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Scripts written without spaces: a line may break before or after any of their characters.
bool BreaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing punctuation stays with the character before it.
bool NoBreakBefore(char32_t cp) {
  return cp == U'，' || cp == U'。' || cp == U'！' || cp == U'？' || cp == U'、' || cp == U'：' || cp == U'；' ||
         cp == U'）' || cp == U'」' || cp == U'』' || cp == U'”' || cp == U'’';
}

int WidthOf(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end) {
  if (end <= begin) return 0;
  // TTF_SizeUTF8 needs a terminated string, which a slice of a string_view is not.
  const std::string part(text.substr(begin, end - begin));
  int w = 0;
  int h = 0;
  return TTF_SizeUTF8(font, part.c_str(), &w, &h) == 0 ? w : 0;
}

std::size_t TrimEnd(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\r')) --end;
  return end;
}

void AddLine(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end, TextMeasure& m) {
  end = TrimEnd(text, begin, end);
  m.lines.push_back({begin, end, WidthOf(font, text, begin, end)});
}

// One paragraph (no line breaks) into lines no wider than maxWidth where it can be.
void WrapParagraph(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end, int maxWidth,
                   TextMeasure& m) {
  std::size_t lineStart = begin;
  std::size_t lastBreak = begin;  // a place the current line may end; begin: none yet
  std::size_t i = begin;
  char32_t previous = 0;
  while (i < end) {
    std::size_t length = 1;
    const char32_t cp = Decode(text, i, length);
    // A break may come before a CJK character, after one, or at the first character following
    // spaces. Closing punctuation rules out the first two, and a space never starts a line this
    // way.
    const bool breakBefore = i > lineStart && ((BreaksAnywhere(cp) && !NoBreakBefore(cp)) ||
                                               (BreaksAnywhere(previous) && cp != ' ' && !NoBreakBefore(cp)) ||
                                               (previous == ' ' && cp != ' '));
    if (breakBefore) lastBreak = i;
    const std::size_t next = i + length;
    // Spaces may hang over the edge, as AddLine trims them. Without a break inside the line the
    // word just runs on and overflows. Requiring lastBreak > lineStart also makes each new line
    // start further along, so the loop ends.
    if (cp != ' ' && WidthOf(font, text, lineStart, next) > maxWidth && lastBreak > lineStart) {
      // With room for four equal characters, "aa bb" overflows at the last b: the line is bytes 0
      // to 3, trimmed to 0 to 2, and scanning resumes at byte 3.
      AddLine(font, text, lineStart, lastBreak, m);
      lineStart = lastBreak;
      lastBreak = lineStart;
      previous = 0;
      i = lineStart;
      continue;
    }
    previous = cp;
    i = next;
  }
  AddLine(font, text, lineStart, end, m);
}

}  // namespace

TextMeasure TextLayout::Measure(TTF_Font* font, std::string_view text, int maxWidth, int maxHeight, bool wrap) {
  TextMeasure m;
  if (font == nullptr) {
    m.fontMissing = true;
    return m;
  }
  m.lineHeight = TTF_FontLineSkip(font);
  if (text.empty()) return m;
  std::size_t begin = 0;
  // The <= gives a text ending in a newline its last, empty line: "a\n" makes two lines. Empty
  // text has returned above with no lines at all.
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    if (wrap && maxWidth > 0) {
      WrapParagraph(font, text, begin, end, maxWidth, m);
    } else {
      AddLine(font, text, begin, end, m);
    }
    begin = end + 1;
  }
  for (const TextLine& line : m.lines) m.width = std::max(m.width, line.width);
  m.height = static_cast<int>(m.lines.size()) * m.lineHeight;
  m.overflowsWidth = maxWidth > 0 && m.width > maxWidth;
  m.overflowsHeight = maxHeight > 0 && m.height > maxHeight;
  return m;
}

TTF_Font* TextLayout::FontFor(std::string_view familyOrFile, int pixelSize, std::string_view text) {
  TTF_Font* font = FontLibrary::Get(familyOrFile, pixelSize);
  if (font && FontLibrary::Provides(font, text)) return font;
  const std::string& fallback = FontLibrary::FallbackFamily();
  if (fallback.empty() || fallback == familyOrFile) return font;
  TTF_Font* other = FontLibrary::Get(fallback, pixelSize);
  // The fallback wins only if it covers the whole text, or if the requested font could not be had
  // at all. When neither covers the text, the requested font stays.
  if (other && (font == nullptr || FontLibrary::Provides(other, text))) return other;
  return font;
}

TextMeasure TextLayout::Measure(std::string_view familyOrFile, int pixelSize, std::string_view text, int maxWidth,
                                int maxHeight, bool wrap) {
  return Measure(FontFor(familyOrFile, pixelSize, text), text, maxWidth, maxHeight, wrap);
}

}  // namespace engine::ui
