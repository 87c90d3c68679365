/*
 * Sums up the files under the resource roots as one digest per top folder, and compares two such
 * sets. OfRoots first settles which file each relative path stands for, then feeds paths and bytes
 * into one hash per folder in sorted path order, so the order in which a directory lists its files
 * has no effect. Differences works on the two maps alone.
 */
#include "engine/resources/ResourceDigest.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/resources/Resources.h"
#include "engine/system/Fnv.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void AddFile(Fnv& hash, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::Warn(file.string() + ": cannot be read for the resources' digest");
    return;
  }
  // The last, shorter block makes read fail but leaves gcount above zero, so it is hashed too.
  char buffer[1 << 14];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) hash.Add({buffer, static_cast<std::size_t>(in.gcount())});
}

}  // namespace

ResourceDigest::Folders ResourceDigest::OfRoots() {
  // Relative path -> the file the search would find: the first root's.
  std::map<std::string, fs::path> files;
  for (const fs::path& root : Resources::Roots()) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      // emplace keeps an existing entry, so a file in an earlier root hides the same relative path
      // in later ones.
      files.emplace(it->path().lexically_relative(root).generic_string(), it->path());
    }
  }
  std::map<std::string, Fnv> hashes;
  for (const auto& [relative, file] : files) {
    // "Data/CSV/Name.csv" counts under "Data"; without a '/' substr takes the whole name, so a
    // file directly in a root gets its own entry.
    Fnv& hash = hashes[relative.substr(0, relative.find('/'))];
    hash.Add({relative.data(), relative.size() + 1});  // the path and its end
    AddFile(hash, file);
  }
  Folders folders;
  for (const auto& [name, hash] : hashes) folders[name] = hash.value();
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
