#pragma once

#include "game/Prelude.h"
#include "game/mods/code/CaseInsensitiveIds.h"

namespace engine {
class NativeModule;
}

namespace MirelightTechnology {

struct CodeModLayout;

// The game's view of the outside mod loader that players install beside the executable: whether it is there and
// running, its version, whether another workshop loader manages mods, and copying the approved mods into its folder.
// The loader itself never runs inside the game.
class BepInExBridge {
public:
    static constexpr char DoorstopFileName[] = "winhttp.dll";

    static std::string GameDirectory();
    // Tests only: the folder to take for the game's; empty goes back to the executable's.
    static void SetGameDirectory(std::string folder);
    // The game's own patcher that keeps the loader's copies of workshop mods up to date.
    static std::string StubSourcePath();
    static bool IsInstalled();
    static bool IsLoadedInProcess();
    // The dotted version, or empty.
    static std::string InstalledVersion();

    static std::string ThirdPartyLoaderName();
    static void SetThirdPartyLoaderName(std::string name);
    static bool ThirdPartyLoaderPresent() { return !ThirdPartyLoaderName().empty(); }
    static void RefreshThirdParty();
    static std::string FindThirdPartyLoader();

    static bool StubInstalled();
    static void SetStubInstalled(bool installed);
    static void InstallStub();
    static bool SameBytes(const std::string& a, const std::string& b);

    static void MoveNestedInstallUp();
    static std::string FindNestedInstall(const std::string& gameDir);
    static void MoveContents(const std::string& source, const std::string& target);
    static void DeleteEmptyTree(const std::string& dir);

    // Copies the approved mods' files and removes those of mods no longer approved; returns how many files changed.
    static int Apply(const List<CodeModLayout>& approvedBepInExMods, const CaseInsensitiveIds& knownIds);

    static std::shared_ptr<NativeModule> FindLoadedAssembly();
};

}  // namespace MirelightTechnology
