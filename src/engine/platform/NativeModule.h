#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeModuleAbi.h"

namespace engine {

// A module version of up to four numbers; a missing number is lower than any present one.
struct ModuleVersion {
    std::vector<int> parts;

    static ModuleVersion Parse(std::string_view text);
    std::string ToString() const;
    friend bool operator<(const ModuleVersion& a, const ModuleVersion& b);
    friend bool operator==(const ModuleVersion& a, const ModuleVersion& b) = default;
};

struct ModuleIdentity {
    std::string name;
    ModuleVersion version;
};

// A native shared object loaded into the running game, which describes itself through the small C entry point of
// NativeModuleAbi.h. Modules are never unloaded.
class NativeModule {
public:
    // A module file's identity, read from its bytes without loading it; none when it carries no identity.
    static std::optional<ModuleIdentity> ReadIdentity(const std::string& path);
    // Loads the file, answers its dependencies through the resolve hook and hands it the host's services. Throws
    // IOException when the system refuses it or it lacks the entry point.
    static std::shared_ptr<NativeModule> Load(const std::string& path);
    // Every module loaded so far, in the order they were loaded.
    static std::vector<std::shared_ptr<NativeModule>> Loaded();

    // Asked for a module that a loading one depends on, by the dependency's full name; none when it cannot help.
    using ResolveHook = std::function<std::shared_ptr<NativeModule>(const std::string& fullName)>;
    static void SetResolveHook(ResolveHook hook);

    const std::string& Name() const { return name; }
    const ModuleVersion& Version() const { return version; }
    const std::string& FilePath() const { return path; }

    // The entry class of that full name, or null.
    const HollowmereModuleType* FindType(std::string_view fullName) const;
    static const HollowmereModuleFunction* FindFunction(const HollowmereModuleType& type, std::string_view name,
                                                        bool takesText);
    // Runs the module's initialiser, once per process at most.
    void RunInitializer();

private:
    std::string name;
    ModuleVersion version;
    std::string path;
    const HollowmereModuleInfo* info = nullptr;
    bool initialized = false;
};

}  // namespace engine
