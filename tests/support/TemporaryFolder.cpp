#include "support/TemporaryFolder.h"

#include <cstdlib>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace engine {

TemporaryFolder::TemporaryFolder() : root(Path::Combine(testing::TempDir(), "hollowmere-test-XXXXXX")) {
    if (!mkdtemp(root.data())) throw IOException("Can't make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    Guarded([this] { Folder::Delete(root); });
}

std::string TemporaryFolder::PathOf(std::string_view relative) const { return Path::Combine(root, relative); }

std::string TemporaryFolder::Write(std::string_view relative, std::string_view text) const {
    std::string path = PathOf(relative);
    Folder::Create(Path::FolderOf(path));
    File::WriteText(path, text);
    return path;
}

TemporaryHome::TemporaryHome() {
    setenv("XDG_DATA_HOME", PathOf("data").c_str(), true);
    setenv("XDG_CACHE_HOME", PathOf("cache").c_str(), true);
    Preferences::Reload();
}

}  // namespace engine
