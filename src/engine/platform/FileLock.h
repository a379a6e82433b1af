#pragma once

#include <memory>
#include <string>

namespace engine {

// A lock on a file that one process at a time can hold. The system lets go of it when the process ends, however it
// ends, so a program that was killed never leaves it taken.
class FileLock {
public:
    // None when someone else holds it, another process or another holder in this one. Throws IOException when the
    // file cannot be opened.
    static std::unique_ptr<FileLock> TryTake(const std::string& path);

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace engine
