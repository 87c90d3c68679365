#include "engine/resources/PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// The signature, then the first chunk, which must be IHDR: length 13, "IHDR", width, height.
constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                               0,    0,   0,   13,  'I',  'H',  'D',  'R'};

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(const std::filesystem::path& file) {
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  if (in.gcount() != static_cast<std::streamsize>(head.size())) return std::nullopt;
  if (std::memcmp(head.data(), kStart.data(), kStart.size()) != 0) return std::nullopt;
  const std::uint32_t width = BigEndian(head.data() + 16);
  const std::uint32_t height = BigEndian(head.data() + 20);
  // The format allows up to 2^31 - 1 on a side.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
