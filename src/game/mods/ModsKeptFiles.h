#pragma once

#include <string>

namespace MirelightTechnology {

// A file of ours that cannot be read is moved aside before it is written anew, so that what it held is not lost.
class ModsKeptFiles {
public:
    // Moves `path` to a free name beside it ("code_mods.unreadable.json", then with a number) and returns that name;
    // empty when the file could not be moved.
    static std::string KeepAside(const std::string& path);
};

}  // namespace MirelightTechnology
