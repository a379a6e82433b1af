#pragma once

#include <memory>
#include <string>

#include "engine/core/Exception.h"

namespace engine {

// A lock on a file that one process at a time can hold. The system lets go of it when the process ends, however it
// ends, so a program that was killed never leaves it taken.
class FileLock {
public:
    // The file system holds no locks at all: nobody can take one there, and nobody else holds one either.
    struct UnsupportedException : IOException {
        using IOException::IOException;
    };

    // None when someone else holds it, another process or another holder in this one. Throws IOException when the
    // file cannot be opened (a folder, a link, a file this user may not read, a folder this user may not write), and
    // UnsupportedException when the file system has no locks.
    static std::unique_ptr<FileLock> TryTake(const std::string& path);
    // The same, on a folder itself: a lock that needs no file of its own.
    static std::unique_ptr<FileLock> TryTakeFolder(const std::string& folder);

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : descriptor(descriptor) {}

    static std::unique_ptr<FileLock> TryLock(int descriptor, const std::string& path);

    int descriptor;
};

}  // namespace engine
