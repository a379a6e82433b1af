#pragma once

#include <optional>

#include "game/Prelude.h"
#include "game/mods/code/CodeModKind.h"
#include "game/mods/code/CodeModLoadPhase.h"
#include "game/mods/code/ModInfo.h"

namespace MirelightTechnology {

// What one inspection of a mod folder found: its kind, the module files to load and where its language packs lie.
// A plain value, made fresh at every inspection.
struct CodeModLayout {
    static constexpr char WholeItemPlugin[] = ".";

    std::string id;  // "local:" id or the workshop id in decimal; empty when the folder was unusable
    uint64_t workshopId = 0;
    std::string title;
    std::string folder;
    std::string mirrorFolder;  // the part of the folder shaped like the game folder
    CodeModKind kind = CodeModKind::None;
    std::optional<ModInfo> info;
    std::string bepinexRootRelative;
    std::string bepinexRootAbsolute;
    std::string bepinexPlugin;
    std::string managedFolder;
    std::string languagesFolder;
    List<std::string> assemblies;       // full paths
    List<std::string> entryAssemblies;  // the legacy modules that host language preprocessors
    List<std::string> dependencies;
    bool isLocal = false;
    bool isEarly = false;
    std::string error;  // why the manifest was refused

    bool IsCode() const { return kind != CodeModKind::None; }

    static CodeModLayout Inspect(const std::string& folder, const std::string& title, uint64_t workshopId, bool isLocal,
                                 bool bepinexInstalled);
    static bool LooksLikeCodeMod(const std::string& folder, bool bepinexInstalled);
    // Checks the layout rules on folders of its own making; `report` says how many cases passed and failed.
    static bool RunSelfTest(std::string& report);

    // The module name of "Type.Name, Module": the part after the first comma, trimmed; empty without a comma.
    static std::string AssemblyNameOf(std::string_view qualifiedTypeName);
    // Whether a module file is one of the game's own or its runtime's, which mods never bring.
    static bool IsGameOrFrameworkAssembly(std::string_view fileName);
    static std::string Normalize(const std::string& path);

private:
    static void ApplyManifest(CodeModLayout& layout, const ModInfo& info);
    static void DetectMirror(CodeModLayout& layout, bool bepinexInstalled);
    static void FillAssemblies(CodeModLayout& layout);
    static std::string FindLanguagesFolder(const std::string& folder, const std::string& mirror);
    static void FillLegacyEntries(CodeModLayout& layout);
    static void AddDlls(List<std::string>& target, const std::string& directory, bool skipGameAssemblies);
};

}  // namespace MirelightTechnology
