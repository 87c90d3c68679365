#include "engine/resources/FileWatcher.h"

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
  // The error_code forms: a file that is missing or unreadable is a state, not an exception.
  std::error_code ec;
  State state;
  state.time = std::filesystem::last_write_time(file, ec);
  if (ec) return {};
  state.size = std::filesystem::file_size(file, ec);
  if (ec) return {};
  state.exists = true;
  return state;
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
