/*
 * Makes a uniquely named folder under the test temp directory and deletes it on destruction. The
 * home variant also points the data and cache variables into that folder through overrides, and
 * later puts back the overrides it recorded.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace engine {

TemporaryFolder::TemporaryFolder() : root(Path::Combine(testing::TempDir(), "hollowmere-test-XXXXXX")) {
    // mkdtemp rewrites the six X's in place, so `root` names a real folder only after this
    // succeeds.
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
    // HOME and LANGUAGE are recorded although only the test may override them.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "LANGUAGE"}) {
        previousOverrides.emplace_back(name, Environment::OverrideOf(name));
    }
    Environment::Override("XDG_DATA_HOME", PathOf("data"));
    Environment::Override("XDG_CACHE_HOME", PathOf("cache"));
    Preferences::Reload();
}

TemporaryHome::~TemporaryHome() {
    for (const auto& [name, previous] : previousOverrides) {
        if (previous) {
            Environment::Override(name, *previous);
        } else {
            Environment::ForgetOverride(name);
        }
    }
    // The base destructor runs after this body, so the folder still exists during the reload.
    Preferences::Reload();
}

}  // namespace engine
