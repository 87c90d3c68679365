#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::string ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return {};
  std::string holder(text, static_cast<std::size_t>(got));
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

void WriteHolder(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  // Only for messages: a failure here leaves the lock itself intact.
  if (::ftruncate(fd, 0) != 0) return;
  if (::pwrite(fd, text.data(), text.size(), 0) < 0) return;
}

}  // namespace

FolderLock FolderLock::Take(const std::filesystem::path& folder) {
  FolderLock lock;
  const std::string file = (folder / kFileName).string();
  // O_CLOEXEC: a program the game starts (a browser for a link) must not inherit the lock.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only folder may still hold the file; a read-only descriptor can be locked too.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    lock.reason_ = std::strerror(errno);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      lock.state_ = State::Busy;
      lock.holder_ = ReadHolder(fd);
    } else {
      lock.reason_ = std::strerror(error);
    }
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  lock.state_ = State::Held;
  WriteHolder(fd);
  return lock;
}

std::string FolderLock::BusyText(const std::filesystem::path& folder) const {
  std::string text = "the data folder \"" + folder.string() + "\" is in use by another Hookline";
  if (!holder_.empty()) text += " (process " + holder_ + ")";
  return text;
}

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unlockable)),
      holder_(std::move(other.holder_)),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unlockable);
    holder_ = std::move(other.holder_);
    reason_ = std::move(other.reason_);
  }
  return *this;
}

void FolderLock::Release() {
  // The file stays: removing it would race with a process that has just opened it.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  state_ = State::Unlockable;
}

}  // namespace engine
