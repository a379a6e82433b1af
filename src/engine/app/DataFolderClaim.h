#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/platform/Application.h"

namespace engine {

class FileLock;

// Why the game cannot start on its data folder, with what the player is shown: why, and what to do.
struct DataFolderException : IOException {
    DataFolderException(const std::string& message, std::string playerText)
        : IOException(message), playerText(std::move(playerText)) {}

    std::string playerText;
};

// This run's hold on the data folder, so that two copies of the game never write one log or save over each other's
// games. It takes the lock file, and the folder itself as well, since the lock file may be something no lock can be
// taken on (a folder, a link, another user's file). Where no lock can be had at all because the file system keeps none,
// the game plays on, and says so.
class DataFolderClaim {
public:
    // Throws DataFolderException when another copy holds the folder, or the folder cannot be made or written.
    static std::unique_ptr<DataFolderClaim> Take(const ProductInfo& product);
    ~DataFolderClaim();

    // What the claim had to make do with, for the log once it is open.
    const std::vector<std::string>& Warnings() const { return warnings; }

private:
    DataFolderClaim() = default;

    void LockFile(const std::string& path);
    void LockFolder(const std::string& folder);

    std::unique_ptr<FileLock> fileLock;
    std::unique_ptr<FileLock> folderLock;
    bool isHeldElsewhere = false;
    std::vector<std::string> warnings;
};

}  // namespace engine
