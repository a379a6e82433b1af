#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Format.h"

namespace engine {
namespace {

// What a file system without locks answers, by kind of system.
bool MeansNoLocks(int reason) {
    return reason == ENOLCK || reason == EOPNOTSUPP || reason == ENOTSUP || reason == ENOSYS || reason == EINVAL;
}

}  // namespace

std::unique_ptr<FileLock> FileLock::TryTake(const std::string& path) {
    // A link planted under the lock's name is not followed: the lock holds nothing, but it must not create files
    // elsewhere. A lock of another user's that this one may only read still locks.
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0 && errno == EACCES) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) throw IOException(Format("Cannot open the lock {}: {}", path, std::strerror(errno)));
    return TryLock(descriptor, path);
}

std::unique_ptr<FileLock> FileLock::TryTakeFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw IOException(Format("Cannot open the folder {}: {}", folder, std::strerror(errno)));
    return TryLock(descriptor, folder);
}

std::unique_ptr<FileLock> FileLock::TryLock(int descriptor, const std::string& path) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FileLock>(new FileLock(descriptor));
    const int reason = errno;
    close(descriptor);
    if (reason == EWOULDBLOCK) return nullptr;
    const std::string message = Format("Cannot take the lock {}: {}", path, std::strerror(reason));
    if (MeansNoLocks(reason)) throw UnsupportedException(message);
    throw IOException(message);
}

FileLock::~FileLock() { close(descriptor); }

}  // namespace engine
