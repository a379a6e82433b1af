#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// A code mod's manifest, "modinfo.json" at the top of its folder. Missing keys keep these defaults.
struct ModInfo {
    // What a manifest may hold. A larger one is refused before it is read, so that no folder holds up the start.
    static constexpr int64_t MAX_FILE_BYTES = 1 << 20;
    static constexpr int MAX_LISTED = 256;  // modules, and dependencies

    int schemaVersion = 1;
    std::string id;
    std::string name;
    std::string version;
    List<std::string> assemblies;  // relative to the mod folder, either separator
    std::string entryType;
    std::string entryMethod = "Init";
    std::string loadPhase = "menu";
    List<std::string> dependencies;
    std::string bepinexRoot;
    std::string bepinexPlugin;  // wins over bepinexRoot; "." is the whole folder

    bool IsEarly() const;

    // False with an empty error when the folder simply has no manifest. A manifest is parsed once: reading the same
    // file again while its size and time of change are the same gives the first answer, so that the scans of one
    // start do not each parse every mod's manifest.
    static bool TryRead(const std::string& folder, ModInfo& info, std::string& error);
    // Forgets the manifests read so far; a run that stops does so too.
    static void ForgetReadManifests();
    // Reads the text of a manifest; throws with the reader's message when it is no manifest.
    static ModInfo Parse(std::string_view json);
};

}  // namespace MirelightTechnology
