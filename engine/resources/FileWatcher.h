#pragma once
// Notices that files changed, by their modification time and size, looking at them only a
// few times a second: cheap enough to run beside a game (a look allocates nothing). A file
// that is missing is watched too, so one that appears counts as a change. A change is
// reported once the files have stayed the same for one more look, so that a save still
// being written is not taken half way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class FileWatcher {
 public:
  // A change reaches Poll within two looks: 0.3 s at this spacing, so a reload lands inside
  // half a second even on a slow frame.
  static constexpr double kDefaultInterval = 0.15;

  explicit FileWatcher(double intervalSeconds = kDefaultInterval) : interval_(intervalSeconds) {}

  // The files to watch from now on, each as it is now.
  void Watch(std::vector<std::filesystem::path> files);
  std::size_t Count() const { return entries_.size(); }

  // Called as often as the caller likes with a clock in seconds; looks at the files when
  // the interval has passed since the last look. True once for each settled change.
  bool Poll(double now);
  // The file of the last change seen; empty before any.
  const std::filesystem::path& LastChanged() const;

 private:
  struct State {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t size = 0;
    bool exists = false;
    bool operator==(const State&) const = default;
  };
  struct Entry {
    std::filesystem::path file;
    State state;
  };
  static State Look(const std::filesystem::path& file);
  // Brings every entry up to date; true when one had changed.
  bool LookAtAll();

  std::vector<Entry> entries_;
  double interval_;
  double lastLook_ = 0.0;
  bool looked_ = false;
  bool unsettled_ = false;
  std::size_t changed_ = 0;
  bool anyChange_ = false;
};

}  // namespace engine
