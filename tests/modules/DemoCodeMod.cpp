// A code mod's module of our own: the code mod tests load it as a player's mod would be loaded. Built once per
// variant by tests/CMakeLists.txt, which sets its name, version and the text its entry writes.

#include <string>

#include "engine/platform/NativeModuleAbi.h"

#define TEXT_OF(value) #value
#define TEXT(value) TEXT_OF(value)

extern "C" {

HOLLOWMERE_MODULE_IDENTITY(TEXT(DEMO_MODULE_NAME), TEXT(DEMO_MODULE_VERSION));

namespace {

const HollowmereHost* host = nullptr;

void Say(const std::string& text) {
    if (host) host->log(0, text.c_str());
}

void Attach(const HollowmereHost* given) { host = given; }

void InitWithFolder(const char* folder) { Say(std::string("[" TEXT(DEMO_MODULE_NAME) "] entry ran in ") + folder); }

void InitWithoutArguments() { Say("[" TEXT(DEMO_MODULE_NAME) "] entry ran without arguments"); }

void Initializer() { Say("[" TEXT(DEMO_MODULE_NAME) "] initializer " TEXT(DEMO_MODULE_VERSION) " ran"); }

const HollowmereModuleFunction MOD_FUNCTIONS[] = {
    {"Init", nullptr, &InitWithoutArguments},
    {"Init", &InitWithFolder, nullptr},
    {"Start", nullptr, &InitWithoutArguments},
};

const HollowmereModuleType TYPES[] = {
    {TEXT(DEMO_MODULE_NAME) ".Mod", MOD_FUNCTIONS, 3},
};

const char* const DEPENDENCIES[] = {DEMO_MODULE_DEPENDENCY};

const HollowmereModuleInfo INFO = {
    HOLLOWMERE_MODULE_ABI_VERSION,
    TEXT(DEMO_MODULE_NAME),
    TEXT(DEMO_MODULE_VERSION),
    DEPENDENCIES,
    DEPENDENCIES[0][0] ? 1 : 0,
    TYPES,
    1,
    &Initializer,
    &Attach,
};

}  // namespace

__attribute__((visibility("default"))) const HollowmereModuleInfo* hollowmere_module_info(void) { return &INFO; }
}
