#pragma once
// One process at a time on a data folder: an exclusive lock on a small file in it. The
// kernel drops the lock when its process ends in any way (a SIGKILL too), so a crash never
// leaves the folder locked. The holder writes its process id into the file, for messages.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  static constexpr const char* kFileName = "hookline.lock";

  enum class State {
    Held,       // this process holds the folder until the lock is destroyed
    Busy,       // another process holds it
    Unlockable  // the lock file cannot be made or opened (an unwritable folder); nobody holds it
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Tries once, without waiting.
  static FolderLock Take(const std::filesystem::path& folder);

  State state() const { return state_; }
  // The holder's process id as it wrote it (Busy), "" when unknown.
  const std::string& holder() const { return holder_; }
  // Why the file could not be used (Unlockable).
  const std::string& reason() const { return reason_; }
  // "the data folder "…" is in use by another Hookline (process 123)", for Busy.
  std::string BusyText(const std::filesystem::path& folder) const;

 private:
  void Release();

  int fd_ = -1;
  State state_ = State::Unlockable;
  std::string holder_;
  std::string reason_;
};

}  // namespace engine
