#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small values that outlive the run, kept in "preferences.json" in the data folder. A key holds a text or a number;
// asking for the other kind gives the fallback.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, std::string_view fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);

    static void SetString(const std::string& key, std::string_view value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);

    // Replaces the file in one step if anything has changed. The engine also saves when the program ends.
    static void Save();
    // Drops unsaved changes; the next use reads the file again.
    static void Reload();
    // Whether the file read since the last reload could not be read, or was far too large to be, and was moved aside
    // as "preferences.json.damaged": every value then starts again from its fallback.
    static bool WasSetAside();
};

}  // namespace engine
