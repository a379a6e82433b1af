/*
 * Loads shared libraries as game modules and looks up the types and functions they describe.
 * ReadIdentity can tell a module's name and version from the file's bytes without running it; Load
 * opens it, checks its interface version, resolves its dependencies, attaches it and then adds it
 * to a registry shared by the process. RunInitializer is a separate step that Load leaves to the
 * caller. The registry has no lock of its own.
 */
#include "engine/platform/NativeModule.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// 32 MB; ReadIdentity reads the file whole into memory, so larger ones are passed over.
constexpr size_t MAX_IDENTITY_SCAN_BYTES = 32u << 20;

struct ModuleRegistry {
    std::vector<std::shared_ptr<NativeModule>> loaded;
    NativeModule::ResolveHook resolve;
};

ModuleRegistry& Registry() {
    static ModuleRegistry registry;
    return registry;
}

// Called by modules through HOST. The text goes in as an argument, not as the format, so braces in
// it are printed as they are. Null text logs an empty line.
void HostLog(int level, const char* text) {
    const std::string line = text ? text : "";
    if (level >= 2) {
        Log::Error("{}", line);
    } else if (level == 1) {
        Log::Warning("{}", line);
    } else {
        Log::Message("{}", line);
    }
}

// Modules receive this object's address in attach, so it has static lifetime.
const HollowmereHost HOST = {HOLLOWMERE_MODULE_ABI_VERSION, &HostLog};

// "Shared, Version=2.0" names the module "Shared".
std::string SimpleNameOf(std::string_view fullName) {
    const int comma = Strings::IndexOf(fullName, ',');
    return Strings::Trim(comma < 0 ? fullName : fullName.substr(0, comma));
}

// Only names are compared: a loaded "shared" satisfies "Shared, Version=2.0" whatever its version.
bool IsLoaded(std::string_view simpleName) {
    return std::ranges::any_of(
        Registry().loaded, [&](const auto& module) { return Strings::EqualsIgnoreCase(module->Name(), simpleName); });
}

void ResolveDependencies(const HollowmereModuleInfo& info, const std::string& path) {
    for (int i = 0; i < info.dependencyCount; ++i) {
        const std::string fullName = info.dependencies[i] ? info.dependencies[i] : "";
        if (fullName.empty() || IsLoaded(SimpleNameOf(fullName))) continue;
        std::shared_ptr<NativeModule> resolved;
        // The hook receives the full name, with any version, and the module it returns is taken
        // without a further check. With no hook set, a dependency that is not loaded makes the
        // load fail.
        if (Registry().resolve) resolved = Registry().resolve(fullName);
        if (!resolved) throw IOException(Format("{}: the module it needs, '{}', cannot be found", path, fullName));
    }
}

}  // namespace

ModuleVersion ModuleVersion::Parse(std::string_view text) {
    ModuleVersion version;
    for (const std::string& part : Strings::Split(Strings::Trim(text), '.', Strings::EmptyParts::Skip)) {
        int number = 0;
        // Stops at the first part that is not a number and keeps those before it; "1.2.3.4.5"
        // becomes 1.2.3.4.
        if (!Strings::TryParse(part, number) || version.parts.size() == 4) break;
        version.parts.push_back(number);
    }
    return version;
}

std::string ModuleVersion::ToString() const {
    if (parts.empty()) return "0.0";
    return Strings::Join(".", parts);
}

bool operator<(const ModuleVersion& a, const ModuleVersion& b) {
    // Compares numbers, not text, so 1.9 comes before 1.10. A shorter version precedes a longer
    // one that begins with it: 1.2 is less than 1.2.0.
    return std::lexicographical_compare(a.parts.begin(), a.parts.end(), b.parts.begin(), b.parts.end());
}

// Gives nothing for a missing or oversized file, or one without a usable tag. A file that exists
// but cannot be read still throws.
std::optional<ModuleIdentity> NativeModule::ReadIdentity(const std::string& path) {
    if (!File::Exists(path) || File::Size(path) > static_cast<int64_t>(MAX_IDENTITY_SCAN_BYTES)) return std::nullopt;
    const std::vector<uint8_t> bytes = File::ReadBytes(path);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t tag = text.find(HOLLOWMERE_MODULE_IDENTITY_TAG);
    if (tag == std::string_view::npos) return std::nullopt;
    const size_t start = tag + std::strlen(HOLLOWMERE_MODULE_IDENTITY_TAG);
    const size_t end = text.find('\0', start);
    // After the tag comes text such as "Shared|2.0" ending in a zero byte. Without that byte at
    // most 256 bytes are considered, not the rest of the file.
    const std::string_view identity = text.substr(start, end == std::string_view::npos ? 256 : end - start);
    const size_t bar = identity.find('|');
    if (bar == std::string_view::npos || bar == 0) return std::nullopt;
    return ModuleIdentity{std::string(identity.substr(0, bar)), ModuleVersion::Parse(identity.substr(bar + 1))};
}

std::shared_ptr<NativeModule> NativeModule::Load(const std::string& path) {
    // RTLD_NOW resolves the library's functions at once, so a missing one fails here and not in
    // the middle of play. RTLD_LOCAL keeps its symbols from satisfying those of libraries loaded
    // later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw IOException(Format("{}: {}", path, dlerror()));
    auto entry = reinterpret_cast<HollowmereModuleInfoFunction>(dlsym(handle, HOLLOWMERE_MODULE_INFO_SYMBOL));
    const HollowmereModuleInfo* info = entry ? entry() : nullptr;
    // The version is checked before other fields are read, since their layout depends on it.
    if (!info || info->abiVersion != HOLLOWMERE_MODULE_ABI_VERSION) {
        throw IOException(Format("{}: not a module of this game (no {} of version {})", path,
                                 HOLLOWMERE_MODULE_INFO_SYMBOL, HOLLOWMERE_MODULE_ABI_VERSION));
    }
    auto module = std::make_shared<NativeModule>();
    module->name = info->name && *info->name ? info->name : Path::FileNameWithoutExtension(path);
    module->version = ModuleVersion::Parse(info->version ? info->version : "");
    module->path = path;
    // Points into the library's own memory, as do the results of FindType and FindFunction, so it
    // is valid only while the library stays open.
    module->info = info;
    // Dependencies come before attach, so the module's code can count on them there. Registration
    // comes last: a module whose dependency is missing is never listed.
    ResolveDependencies(*info, path);
    if (info->attach) info->attach(&HOST);
    Registry().loaded.push_back(module);
    return module;
}

// Returns a copy, so a caller can load more modules while walking the list.
std::vector<std::shared_ptr<NativeModule>> NativeModule::Loaded() { return Registry().loaded; }

void NativeModule::SetResolveHook(ResolveHook hook) { Registry().resolve = std::move(hook); }

const HollowmereModuleType* NativeModule::FindType(std::string_view fullName) const {
    for (int i = 0; i < info->typeCount; ++i) {
        const HollowmereModuleType& type = info->types[i];
        // Exact match, including case, unlike module names.
        if (type.fullName && fullName == type.fullName) return &type;
    }
    return nullptr;
}

const HollowmereModuleFunction* NativeModule::FindFunction(const HollowmereModuleType& type, std::string_view name,
                                                           bool takesText) {
    for (int i = 0; i < type.functionCount; ++i) {
        const HollowmereModuleFunction& function = type.functions[i];
        if (!function.name || name != function.name) continue;
        // A name may occur twice, once for each form, so an entry lacking the wanted form does not
        // end the search.
        if (takesText ? function.withText != nullptr : function.withoutArguments != nullptr) return &function;
    }
    return nullptr;
}

void NativeModule::RunInitializer() {
    if (initialized) return;
    // Set before the call, so an initializer that leads back here does not run twice, and one that
    // throws is not tried again.
    initialized = true;
    if (info->initializer) info->initializer();
}

}  // namespace engine
