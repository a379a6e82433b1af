#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Environment.h"

namespace engine {

// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Root() const { return root; }
    std::string PathOf(std::string_view relative) const;

    // Makes the folders on the way too, and gives the file's path.
    std::string Write(std::string_view relative, std::string_view text) const;

private:
    std::string root;
};

// A temporary folder that holds the data and cache folders for the rest of the test, so that the player's own saves
// and preferences stay untouched. When it goes, the home, data and cache folders and the language are what they were
// before, whatever the test set them to. They are overrides, never the process environment, which the driver's and
// the web requests' threads of this and earlier tests may be reading.
class TemporaryHome : public TemporaryFolder {
public:
    TemporaryHome();
    ~TemporaryHome();

private:
    std::vector<std::pair<std::string, std::optional<Environment::Value>>> previousOverrides;
};

}  // namespace engine
