#include "level/WorldTextWrap.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/TextMesh.h"
#include "engine/scene/CloneMap.h"

namespace {

// The byte length of the UTF-8 sequence that starts with `lead` (1 for a broken byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// CJK letters and full-width forms start at U+2E80, three bytes in UTF-8 from 0xE2 0xBA.
bool IsWide(std::string_view letter) {
  if (letter.size() < 3) return false;
  const auto lead = static_cast<unsigned char>(letter[0]);
  const auto next = static_cast<unsigned char>(letter[1]);
  return lead > 0xE2 || (lead == 0xE2 && next >= 0xBA);
}

}  // namespace

void WorldTextWrap::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void WorldTextWrap::LateUpdate() {
  if (Text == nullptr || Text->text() == wrapped_) return;
  wrapped_ = Wrap(Text->text(), MaxColumns);
  Text->SetText(wrapped_);
}

std::string WorldTextWrap::Wrap(std::string_view text, int maxColumns) {
  std::string out;
  out.reserve(text.size() + 8);
  int columns = 0;                            // on the current line
  std::size_t lastSpace = std::string::npos;  // in `out`, on the current line
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view letter = text.substr(i, length);
    i += length;
    if (letter == "\n") {
      out += '\n';
      columns = 0;
      lastSpace = std::string::npos;
      continue;
    }
    const int width = IsWide(letter) ? 2 : 1;
    if (columns + width > maxColumns && columns > 0) {
      if (letter == " ") {  // the space itself becomes the break
        out += '\n';
        columns = 0;
        lastSpace = std::string::npos;
        continue;
      }
      if (!IsWide(letter) && lastSpace != std::string::npos) {
        out[lastSpace] = '\n';  // the word begun after the space moves down
        // Bytes, not letters: an accented letter counts a column too many, which only wraps early.
        columns = static_cast<int>(out.size() - lastSpace - 1);
      } else {
        out += '\n';
        columns = 0;
      }
      lastSpace = std::string::npos;
    }
    if (letter == " ") lastSpace = out.size();
    out += letter;
    columns += width;
  }
  return out;
}
