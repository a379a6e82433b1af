#pragma once

#include "game/mods/code/CodeModLayout.h"
#include "game/mods/code/CodeModRecord.h"

namespace engine {
class NativeModule;
}

namespace MirelightTechnology {

// Loads the modules of the code mods that run inside the game, chooses the newest copy of a module that several mods
// share, checks declared dependencies and starts each mod through its entry or its module initialisers. Modules stay
// loaded until the game ends. Names and ids compare ignoring case.
class CodeModLoader {
public:
    static void ResetLanguageFilters();
    static void RegisterLanguageHints(const CodeModLayout& layout);
    // Whether a loaded code mod hides the language pack of that id from the language row and the mods window.
    static bool IsHiddenLanguage(std::string_view languageId);
    static List<std::string> ExtraLanguageRoots();
    static bool LoadedAnyThisSession();

    static void RegisterSharedAssemblies(const List<CodeModLayout>& layouts);
    static bool IsAlreadyLoaded(const std::string& id);
    static void Load(CodeModLayout& layout, const Ref<CodeModRecord>& record, CodeModLoadPhase phase);

    // Tests only: forgets the run's mods; loaded modules stay loaded, as they would in a game.
    static void ResetForTests();

private:
    static void EnsureResolveHook();
    static bool DependenciesSatisfied(const CodeModLayout& layout, std::string& missing);
    static void CollectSharedAssemblies(CodeModLayout& layout);
    static std::shared_ptr<NativeModule> LoadAssemblyFile(const std::string& path, const std::string& modTitle);
    static void InvokeEntry(const CodeModLayout& layout);
    static void RunModuleInitializers(const List<std::shared_ptr<NativeModule>>& modules, const std::string& modTitle);
    static std::shared_ptr<NativeModule> FindLoaded(const std::string& simpleName);
    static std::shared_ptr<NativeModule> OnResolve(const std::string& fullName);
};

}  // namespace MirelightTechnology
