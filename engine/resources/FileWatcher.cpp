#include "engine/resources/FileWatcher.h"

#include <sys/stat.h>

#include <utility>

namespace engine {

namespace {
const std::filesystem::path kNone;
}  // namespace

void FileWatcher::Watch(std::vector<std::filesystem::path> files) {
  entries_.clear();
  entries_.reserve(files.size());
  for (auto& file : files) {
    State state = Look(file);
    entries_.push_back({std::move(file), state});
  }
  unsettled_ = false;
  anyChange_ = false;
}

FileWatcher::State FileWatcher::Look(const std::filesystem::path& file) {
  // One stat a file: the time to the nanosecond where the system keeps it, and the size. A
  // file that is missing or unreadable is a state of its own.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
#if defined(__APPLE__)
  const auto& time = info.st_mtimespec;
#else
  const auto& time = info.st_mtim;
#endif
  return {static_cast<std::int64_t>(time.tv_sec), static_cast<std::int64_t>(time.tv_nsec),
          static_cast<std::int64_t>(info.st_size), true};
}

bool FileWatcher::LookAtAll() {
  bool changed = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const State now = Look(entries_[i].file);
    if (now == entries_[i].state) continue;
    entries_[i].state = now;
    changed = true;
    changed_ = i;
    anyChange_ = true;
  }
  return changed;
}

bool FileWatcher::Poll(double now) {
  if (looked_ && now - lastLook_ < interval_) return false;
  looked_ = true;
  lastLook_ = now;
  if (LookAtAll()) {
    unsettled_ = true;
    return false;
  }
  if (!unsettled_) return false;
  unsettled_ = false;
  return true;
}

const std::filesystem::path& FileWatcher::LastChanged() const {
  return anyChange_ && changed_ < entries_.size() ? entries_[changed_].file : kNone;
}

}  // namespace engine
