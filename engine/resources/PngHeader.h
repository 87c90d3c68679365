#pragma once
// A PNG file's picture size, read from its header without decoding it, so a check can refuse
// a picture too large to decode before it takes the memory.
#include <filesystem>
#include <optional>

namespace engine {

struct PngHeader {
  int width = 0;
  int height = 0;

  // Nothing when the file cannot be read or does not start as a PNG does.
  static std::optional<PngHeader> Read(const std::filesystem::path& file);
};

}  // namespace engine
