#include "engine/resources/ResourceDigest.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

std::uint64_t AddBytes(std::uint64_t hash, const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  return hash;
}

std::uint64_t AddFile(std::uint64_t hash, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::Warn(file.string() + ": cannot be read for the resources' digest");
    return hash;
  }
  char buffer[1 << 14];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) hash = AddBytes(hash, buffer, static_cast<std::size_t>(in.gcount()));
  return hash;
}

}  // namespace

ResourceDigest::Folders ResourceDigest::OfRoots() {
  // Relative path -> the file the search would find: the first root's.
  std::map<std::string, fs::path> files;
  for (const fs::path& root : Resources::Roots()) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      files.emplace(it->path().lexically_relative(root).generic_string(), it->path());
    }
  }
  Folders folders;
  for (const auto& [relative, file] : files) {
    const std::string top = relative.substr(0, relative.find('/'));
    auto [entry, added] = folders.emplace(top, kFnvStart);
    entry->second = AddBytes(entry->second, relative.data(), relative.size() + 1);  // the path and its end
    entry->second = AddFile(entry->second, file);
  }
  return folders;
}

std::string ResourceDigest::Differences(const Folders& recorded, const Folders& here) {
  std::set<std::string> names;
  for (const auto& [name, digest] : recorded) names.insert(name);
  for (const auto& [name, digest] : here) names.insert(name);
  std::string text;
  for (const std::string& name : names) {
    const auto a = recorded.find(name);
    const auto b = here.find(name);
    if (a != recorded.end() && b != here.end() && a->second == b->second) continue;
    text += (text.empty() ? "" : ", ") + name;
  }
  return text;
}

}  // namespace engine
