/*
 * Checks the pictures from their PNG headers alone, without decoding them. Pictures gathers the
 * file that wins each resource path, then Problems tests each one's sides and adds up the decoded
 * sizes for a limit on the whole set. Each problem becomes one line, and an empty list means none
 * was found.
 */
#include "app/cli/PictureCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "data/ContentLimits.h"
#include "engine/resources/PngHeader.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// Every picture the game can load: resource path -> the file that wins it.
std::map<std::string, fs::path> Pictures() {
  std::map<std::string, fs::path> pictures;
  std::error_code error;
  for (const fs::path& root : engine::Resources::Roots()) {
    const fs::path folder = root / "Res";
    if (!fs::is_directory(folder, error)) continue;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error) || it->path().extension() != ".png") continue;
      // emplace keeps the entry already there, so the earlier root wins when two hold the same
      // path, and a replaced picture is neither checked nor counted.
      pictures.emplace(fs::relative(it->path(), root, error).generic_string(), it->path());
    }
  }
  return pictures;
}

std::string MiB(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

std::vector<std::string> PictureCheck::Problems() {
  std::vector<std::string> lines;
  std::vector<std::pair<std::size_t, std::string>> sizes;
  std::size_t total = 0;
  for (const auto& [resource, file] : Pictures()) {
    const auto header = engine::PngHeader::Read(file);
    if (!header) {
      lines.push_back(file.string() + ": not a PNG picture (its header cannot be read)");
      // Without a header there is no size, so this picture stays out of the total.
      continue;
    }
    // A picture that is too large is reported but still counted below.
    if (header->width > ContentLimits::PictureSide || header->height > ContentLimits::PictureSide) {
      lines.push_back(file.string() + ": the picture is " + std::to_string(header->width) + " x " +
                      std::to_string(header->height) + " pixels; a picture may be at most " +
                      std::to_string(ContentLimits::PictureSide) + " on a side");
    }
    // Four bytes a pixel, whatever the file's own format: 2048 x 1024 gives 8388608 bytes, or 8.0
    // MiB. The casts come first so that the product is worked out in size_t.
    const std::size_t bytes = static_cast<std::size_t>(header->width) * static_cast<std::size_t>(header->height) * 4;
    total += bytes;
    sizes.emplace_back(bytes, file.string());
  }
  if (total > ContentLimits::DecodedPictureBytes) {
    // Sorting through reverse iterators puts the largest first; equal sizes go by path, in
    // descending order.
    std::sort(sizes.rbegin(), sizes.rend());
    std::string largest;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, sizes.size()); ++i) {
      largest += (i == 0 ? "" : ", ") + sizes[i].second + " " + MiB(sizes[i].first);
    }
    lines.push_back("Res/: the pictures take " + MiB(total) + " decoded; together they may take at most " +
                    MiB(ContentLimits::DecodedPictureBytes) + " (the largest: " + largest + ")");
  }
  return lines;
}
