/*
 * Checks that a folder lock admits one holder at a time, both within one process and between two,
 * and that it ends with its owner. The second process is a forked child that takes the lock,
 * reports over a pipe and sleeps until the test kills it, so the lock is given up by the system
 * and not by a destructor.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../system/TempFolder.h"
#include "engine/store/FolderLock.h"

namespace {

using engine::FolderLock;

// A child process that takes the lock, says so on a pipe and then waits to be killed.
pid_t ChildHoldingTheLock(const std::filesystem::path& folder) {
  // The pipe makes the parent wait for the child's answer; without it the test might try the lock
  // before the child has it.
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    const FolderLock lock = FolderLock::Take(folder);
    const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
    // _exit leaves at once, without running the exit handlers and flushing the buffers the child
    // inherited from the test program.
    if (::write(ready[1], &held, 1) != 1) ::_exit(3);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char held = 0;
  // The parent's write end is closed by now, so if the child dies without writing, read returns 0
  // instead of blocking forever.
  const bool told = ::read(ready[0], &held, 1) == 1;
  ::close(ready[0]);
  return told && held == 'y' ? child : -1;
}

TEST(FolderLockTest, AFolderHasOneHolderAndTheOthersAreToldWho) {
  TempFolder folder;
  FolderLock first = FolderLock::Take(folder.Path());
  ASSERT_EQ(first.state(), FolderLock::State::Held);
  // flock locks belong to the open file, so a second open in the same process is refused too.
  const FolderLock second = FolderLock::Take(folder.Path());
  EXPECT_EQ(second.state(), FolderLock::State::Busy);
  EXPECT_EQ(second.holder(), std::to_string(::getpid()));
  const std::string text = second.BusyText(folder.Path());
  EXPECT_NE(text.find("\"" + folder.Path().string() + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("process " + std::to_string(::getpid())), std::string::npos) << text;

  FolderLock moved = std::move(first);
  EXPECT_EQ(moved.state(), FolderLock::State::Held);
  EXPECT_EQ(FolderLock::Take(folder.Path()).state(), FolderLock::State::Busy) << "a move keeps the lock";
  // Assigning an empty lock over the holder gives up the lock it held.
  moved = FolderLock();
  EXPECT_EQ(FolderLock::Take(folder.Path()).state(), FolderLock::State::Held) << "released with its owner";
}

TEST(FolderLockTest, TheLockDiesWithAKilledProcess) {
  TempFolder folder;
  const pid_t child = ChildHoldingTheLock(folder.Path());
  ASSERT_GT(child, 0);
  const FolderLock whileAlive = FolderLock::Take(folder.Path());
  EXPECT_EQ(whileAlive.state(), FolderLock::State::Busy);
  EXPECT_EQ(whileAlive.holder(), std::to_string(child));

  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  // kill only sends the signal. Waiting for the child makes sure it has ended and its files are
  // closed before the lock is tried again.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const FolderLock afterKill = FolderLock::Take(folder.Path());
  EXPECT_EQ(afterKill.state(), FolderLock::State::Held) << "the folder must be free at once after a SIGKILL";
}

// No files can be created under /proc/self, not even by root. That must be told apart from Busy,
// since there is no other holder to name.
TEST(FolderLockTest, AFolderThatCannotHoldTheFileLocksNothing) {
  const FolderLock lock = FolderLock::Take("/proc/self");
  EXPECT_EQ(lock.state(), FolderLock::State::Unlockable);
  EXPECT_FALSE(lock.reason().empty());
}

}  // namespace
