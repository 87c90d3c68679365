/*
 * Finds resource files through an ordered list of roots and loads them as text, bytes or decoded
 * pictures. The Load functions all go through FindFile, which refuses unsafe paths before it
 * probes the disk. The roots and the picture cache live in one State for the whole process; it has
 * no lock, so callers must not use it from several threads at once. Changing the roots empties the
 * cache, since a kept picture or miss may be wrong under the new order. Text and bytes are read
 * anew at each call.
 */
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/resources/PngHeader.h"
#include "engine/resources/ResourceSearch.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
  // In search order, the first match winning; the built-in folder is last.
  std::vector<fs::path> roots;
  // Misses are kept too (as null), so asking again for a missing sprite costs no file probing.
  std::map<std::string, std::shared_ptr<const Image>, std::less<>> images;
};

// Built on first use, so the built-in folder is searched for then. BuiltInRoot runs inside this
// initialiser and must not reach TheState itself, not even through Roots: entering a static's
// initialiser again is undefined behaviour.
State& TheState() {
  static State state = [] {
    State fresh;
    fresh.roots.push_back(Resources::BuiltInRoot());
    return fresh;
  }();
  return state;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Resource paths come from tables and map data, so they are checked before they reach the
// file system: relative, '/'-separated, no step out of the root.
bool IsSafe(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/') return false;
  // The length 3 is given so that the NUL is one of the characters looked for; a plain literal
  // would end before it. The colon rules out drive names such as "C:".
  if (resourcePath.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= resourcePath.size()) {
    // Steps are compared whole: "Data/../x" is refused at its second step, while "a..b" passes.
    // After the last '/' find gives npos, which min cuts to the size, so start becomes size + 1
    // and the loop ends.
    const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
    if (resourcePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets failbit on the output stream, which is not looked at, so it gives an empty
  // string and not nothing.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

void StripByteOrderMark(std::string& text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
}

// RGBA32 names the byte order R, G, B, A in memory on every machine (ABGR8888 here).
std::shared_ptr<Image> ToRgba(SDL_Surface* decoded, std::string_view resourcePath) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = rgba->w;
  image->height = rgba->h;
  image->path = std::string(resourcePath);
  // A surface's pitch may be wider than its pixels, so rows are copied one by one into tight ones:
  // at width 3 a row is 12 bytes whatever the pitch. Image::AlphaAt counts on there being no
  // padding.
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  image->rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(image->rgba.data() + static_cast<std::size_t>(y) * rowBytes, row, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::shared_ptr<const Image> Decode(const fs::path& file, std::string_view resourcePath) {
  static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!pngReady) log::Warn(std::string("PNG support did not start: ") + IMG_GetError());
  // A header may promise more pixels than memory holds; such a picture is refused by name
  // before decoding starts.
  if (const auto header = PngHeader::Read(file);
      header && (header->width > Resources::kMaxImageSide || header->height > Resources::kMaxImageSide)) {
    log::Error("Image " + Quoted(resourcePath) + " (" + file.string() + ") is " + std::to_string(header->width) +
               " x " + std::to_string(header->height) + " pixels; an image may be at most " +
               std::to_string(Resources::kMaxImageSide) + " on a side; not loaded");
    return nullptr;
  }
  // A file without a valid PNG header gets here as well, and is left to SDL_image to decode or
  // refuse.
  SDL_Surface* decoded = IMG_Load(file.c_str());
  if (decoded == nullptr) {
    log::Error("Image " + Quoted(resourcePath) + " (" + file.string() + ") cannot be decoded: " + IMG_GetError());
    return nullptr;
  }
  std::shared_ptr<Image> image = ToRgba(decoded, resourcePath);
  // ToRgba has made its own copy of the pixels, so the decoded surface goes whether or not the
  // conversion worked.
  SDL_FreeSurface(decoded);
  if (image == nullptr) log::Error("Image " + Quoted(resourcePath) + " cannot be converted: " + SDL_GetError());
  return image;
}

}  // namespace

fs::path Resources::BuiltInRoot() {
  const ResourceSearch search = ResourceSearch::ForThisProgram();
  // Without any folder the last place searched stands in: every look-up misses and is logged,
  // and the command line has already said what was searched (BuiltInRootProblem).
  if (auto found = search.Found()) return *found;
  const std::vector<fs::path> places = search.Places();
  return places.empty() ? fs::path() : places.back();
}

std::string Resources::BuiltInRootProblem() {
  const ResourceSearch search = ResourceSearch::ForThisProgram();
  return search.Found() ? std::string() : search.Missing();
}

void Resources::AddRoot(const fs::path& dir) {
  State& state = TheState();
  std::error_code error;
  if (!fs::is_directory(dir, error)) log::Warn("Resource folder " + dir.string() + " does not exist");
  // The newest folder is searched first: adding A and then B gives B, A, built-in. A folder that
  // does not exist is added all the same, after the warning.
  state.roots.insert(state.roots.begin(), dir);
  state.images.clear();
}

void Resources::ResetRoots() {
  State& state = TheState();
  state.roots = {BuiltInRoot()};
  state.images.clear();
}

// This is the live list, so AddRoot and ResetRoots must not be called while a caller walks it.
const std::vector<fs::path>& Resources::Roots() { return TheState().roots; }

std::optional<fs::path> Resources::FindFile(std::string_view resourcePath,
                                            std::initializer_list<std::string_view> extensions) {
  if (!IsSafe(resourcePath)) {
    log::Error("Resource path " + Quoted(resourcePath) + " is refused: it must stay inside the resource folders");
    return std::nullopt;
  }
  std::error_code error;
  for (const fs::path& root : Roots()) {
    for (const std::string_view extension : extensions) {
      fs::path candidate = root / (std::string(resourcePath) + std::string(extension));
      // Only regular files match, so a folder "Data/CSV" does not hide "Data/CSV.csv". The
      // error_code form makes a failed probe a miss instead of an exception.
      if (fs::is_regular_file(candidate, error)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::FindText(std::string_view resourcePath) {
  return FindFile(resourcePath, {"", ".csv", ".txt", ".json"});
}

std::optional<fs::path> Resources::FindImage(std::string_view resourcePath) {
  return FindFile(resourcePath, {"", ".png"});
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
  const std::optional<fs::path> file = FindText(resourcePath);
  if (!file) {
    log::Error("Text resource " + Quoted(resourcePath) + " is missing");
    return std::nullopt;
  }
  std::optional<std::string> text = ReadFile(*file);
  if (!text) {
    log::Error("Text resource " + Quoted(resourcePath) + " (" + file->string() + ") cannot be read");
    return std::nullopt;
  }
  // Spreadsheet tools start UTF-8 files with a byte order mark; it is not part of the text.
  StripByteOrderMark(*text);
  return text;
}

std::shared_ptr<const Image> Resources::LoadImage(std::string_view resourcePath) {
  auto& images = TheState().images;
  // A hit may be null: a picture that failed before is neither probed nor logged again until the
  // cache is emptied.
  if (const auto cached = images.find(resourcePath); cached != images.end()) return cached->second;
  std::shared_ptr<const Image> image;
  if (const std::optional<fs::path> file = FindImage(resourcePath)) {
    image = Decode(*file, resourcePath);
  } else {
    log::Error("Image resource " + Quoted(resourcePath) + " is missing");
  }
  // The key is the path as asked for, so "Res/A" and "Res/A.png" are decoded and kept separately
  // even when they lead to the same file.
  images.emplace(std::string(resourcePath), image);
  return image;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBinary(std::string_view resourcePath,
                                                               std::initializer_list<std::string_view> extensions) {
  const std::optional<fs::path> file = FindFile(resourcePath, extensions);
  if (!file) {
    log::Error("Resource " + Quoted(resourcePath) + " is missing");
    return std::nullopt;
  }
  // The bytes stay as they are in the file; unlike LoadText, a leading byte order mark is kept.
  const std::optional<std::string> bytes = ReadFile(*file);
  if (!bytes) {
    log::Error("Resource " + Quoted(resourcePath) + " (" + file->string() + ") cannot be read");
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

// Pictures already handed out live on through their shared_ptr; only later LoadImage calls read
// the files again.
void Resources::ClearCache() { TheState().images.clear(); }

}  // namespace engine
