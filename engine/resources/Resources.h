#pragma once
// Loading resources by resource path ("Data/CSV/Name", "Res/BallSkin/Apple", "MapParts/12").
// Roots are searched in order: those added with AddRoot (--resources DIR) before the
// built-in resources folder (found by ResourceSearch: next to the program, the install
// layout, the source tree; or $HOOKLINE_RESOURCES). A resource path is relative and stays inside its root: one that is
// absolute or climbs out ("..") is refused and logged.
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture kept on the CPU side: RGBA8 rows, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  std::string path;                // the resource path it was loaded from
  // A pixel outside the picture is the caller's mistake, caught in debug builds.
  std::uint8_t AlphaAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height);
    const std::size_t pixel =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    assert(pixel * 4 + 3 < rgba.size());
    return rgba[pixel * 4 + 3];
  }
};

class Resources {
 public:
  // Put a folder in front of the search order.
  static void AddRoot(const std::filesystem::path& dir);
  // Back to the built-in folder only.
  static void ResetRoots();
  static const std::vector<std::filesystem::path>& Roots();
  // The folder behind the others, as ResourceSearch finds it.
  static std::filesystem::path BuiltInRoot();
  // Why there is no built-in folder, naming every place searched; empty when there is one.
  static std::string BuiltInRootProblem();

  // The first file of the resource path with one of these endings ("" is the path as
  // given), trying every ending in a root before the next root. Nothing when missing.
  static std::optional<std::filesystem::path> FindFile(std::string_view resourcePath,
                                                       std::initializer_list<std::string_view> extensions);

  // The file of a resource path: the path as given, then with ".csv", ".txt", ".json"
  // (text) or ".png" (images) appended, in each root in order.
  static std::optional<std::filesystem::path> FindText(std::string_view resourcePath);
  static std::optional<std::filesystem::path> FindImage(std::string_view resourcePath);

  // The text of a resource, or nothing (logged) when it is missing.
  static std::optional<std::string> LoadText(std::string_view resourcePath);
  // Either side of a picture Decode takes: four bytes a pixel, 256 MiB at most.
  static constexpr int kMaxImageSide = 8192;

  // A PNG decoded to RGBA, cached by resource path; null (logged) when missing, broken or
  // larger than kMaxImageSide.
  static std::shared_ptr<const Image> LoadImage(std::string_view resourcePath);
  // The bytes of a resource (clips, map parts), or nothing (logged) when it is missing.
  static std::optional<std::vector<std::uint8_t>> LoadBinary(std::string_view resourcePath,
                                                             std::initializer_list<std::string_view> extensions = {""});
  // Forget decoded images (also done whenever the roots change).
  static void ClearCache();
};

}  // namespace engine
