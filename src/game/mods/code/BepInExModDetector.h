#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Tells whether a mod folder holds content for the outside mod loader and where: a manifest entry, a copy of the game
// folder's shape (a mirror), or plugin modules anywhere in it. Reads the manifest with a small reader of its own, since
// the loader's patcher reads the same files without the game.
class BepInExModDetector {
public:
    static constexpr char WholeItemPlugin[] = ".";
    static constexpr char LocalIdPrefix[] = "local:";
    static constexpr char BepInExFolderName[] = "BepInEx";
    static constexpr char GameDataFolderName[] = "Hollowmere2_Data";
    static constexpr char ManagedFolderName[] = "Managed";
    static constexpr char ManifestFileName[] = "modinfo.json";
    static constexpr char AssembliesFolderName[] = "Assemblies";
    static constexpr int64_t MaxPluginScanBytes = 33554432;
    // Brackets nested deeper than this make the small reader refuse the manifest.
    static constexpr int MaxManifestDepth = 64;

    // What the small reader takes from "modinfo.json".
    struct ManifestFields {
        int schemaVersion = 1;
        std::string id;
        std::string bepinexRoot;
        std::string bepinexPlugin;
        std::string entryType;
        int assemblies = 0;  // how many entries the "assemblies" array has
    };

    static bool TryDetect(const std::string& folder, std::string& bepinexRoot, std::string& bepinexPlugin);
    static bool TryReadManifest(const std::string& path, ManifestFields& manifest);
    // The same on the manifest's text, comments already stripped.
    static bool TryParseManifest(std::string_view json, ManifestFields& manifest);

    static std::string FindMirror(const std::string& folder);
    static bool HasGameMirror(const std::string& path);
    static bool HasBepInExPlugins(const std::string& path);
    static bool HasManagedDlls(const std::string& path);
    static List<std::string> GetEnabledChildren(const std::string& folder);

    // The plugin folder relative to `folder` that holds every plugin module, "." for the folder itself; empty for none.
    static std::string FindLoosePlugin(const std::string& folder);
    static bool IsBepInExPlugin(const std::string& path);
    static bool IsInPatchersFolder(const std::string& root, const std::string& file);
    static bool IsSameOrUnder(const std::string& path, const std::string& folder);
    static bool Contains(std::span<const uint8_t> data, std::span<const uint8_t> pattern);

    static std::string RelativeTo(const std::string& root, const std::string& path);
    static std::string LocalModId(const std::string& folder);
    static bool IsDisabledFolderName(std::string_view name);

    static size_t SkipWhitespace(std::string_view json, size_t i);
    // Reads one value at `i`: a string gives its text, a container the number of values in it when it is an array.
    static bool TryReadValue(std::string_view json, size_t& i, std::string& text, int& elements, int depth = 0);
};

}  // namespace MirelightTechnology
