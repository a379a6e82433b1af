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

namespace {

std::optional<std::string> VariableOrNone(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

TemporaryHome::TemporaryHome() {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "LANGUAGE"}) {
        previousVariables.emplace_back(name, VariableOrNone(name));
    }
    setenv("XDG_DATA_HOME", PathOf("data").c_str(), true);
    setenv("XDG_CACHE_HOME", PathOf("cache").c_str(), true);
    Preferences::Reload();
}

TemporaryHome::~TemporaryHome() {
    for (const auto& [name, value] : previousVariables) {
        if (value) {
            setenv(name.c_str(), value->c_str(), true);
        } else {
            unsetenv(name.c_str());
        }
    }
    Preferences::Reload();
}

}  // namespace engine
