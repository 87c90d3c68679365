#pragma once
// What the game reads, summed up: for each top folder of the resources ("Data", "MapParts",
// "Res") a digest of the files the game would find there (the first root that has a file
// wins, as the search does), their paths and bytes. Two installs that agree on every one
// read the same content; where they differ, the folder says where to look.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class ResourceDigest {
 public:
  using Folders = std::map<std::string, std::uint64_t>;  // top folder (or file) -> digest

  // Over Resources::Roots(); unreadable files count by their path only (and are logged).
  static Folders OfRoots();
  // The folders whose digests differ or that only one side has, comma-separated; empty when
  // both agree.
  static std::string Differences(const Folders& recorded, const Folders& here);
};

}  // namespace engine
