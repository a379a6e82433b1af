#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {

std::unique_ptr<FileLock> FileLock::TryTake(const std::string& path) {
    // A link planted under the lock's name is not followed: the lock holds nothing, but it must not create files
    // elsewhere.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) throw IOException(Format("Cannot open the lock {}: {}", path, std::strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FileLock>(new FileLock(descriptor));
    const int reason = errno;
    close(descriptor);
    if (reason == EWOULDBLOCK) return nullptr;
    throw IOException(Format("Cannot take the lock {}: {}", path, std::strerror(reason)));
}

FileLock::~FileLock() { close(descriptor); }

}  // namespace engine
