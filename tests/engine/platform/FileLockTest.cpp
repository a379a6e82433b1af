/*
 * Checks that a lock on a file or folder has one holder at a time and comes free when the holder
 * lets go or is killed. The last test needs a second process, which reports through a pipe that it
 * holds the lock.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/FileLock.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class FileLockTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Uses the folder, so it has to be declared after it.
    std::string path = folder.PathOf("Game.lock");
};

TEST_F(FileLockTest, IsHeldByOneHolderAtATimeAndFreeOnceLetGo) {
    std::unique_ptr<FileLock> first = FileLock::TryTake(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::TryTake(path));

    first.reset();

    EXPECT_TRUE(FileLock::TryTake(path));
}

TEST_F(FileLockTest, AFolderCanBeLockedAndALinkIsNeverFollowed) {
    std::unique_ptr<FileLock> first = FileLock::TryTakeFolder(folder.Root());
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::TryTakeFolder(folder.Root()));
    first.reset();
    EXPECT_TRUE(FileLock::TryTakeFolder(folder.Root()));

    const std::string target = folder.PathOf("elsewhere.txt");
    std::filesystem::create_symlink(target, path);
    // A link is an error and not a lock held elsewhere, which would give an empty pointer.
    EXPECT_THROW(FileLock::TryTake(path), IOException);
    EXPECT_FALSE(std::filesystem::exists(target)) << "nothing is made where the link leads";
}

// A program killed while it holds the lock, as a crash or the task manager ends it, leaves it free for the next.
TEST_F(FileLockTest, AKilledHolderLeavesItFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const std::unique_ptr<FileLock> lock = FileLock::TryTake(path);
        const char taken = lock ? 'y' : 'n';
        // Leaves at once, so the child does not run on into the parent's tests.
        if (write(ready[1], &taken, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char taken = 0;
    // Blocks until the child has tried the lock; without this wait the parent could get there
    // first.
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    EXPECT_FALSE(FileLock::TryTake(path)) << "another process holds it";

    kill(holder, SIGKILL);
    int status = 0;
    // The signal alone does not mean the child is gone, so its end is awaited before trying again.
    waitpid(holder, &status, 0);

    EXPECT_TRUE(FileLock::TryTake(path));
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace engine
