/* The C entry point by which a code mod's native module describes itself to the game. A module exports
   `hollowmere_module_info`, returning a table that lives as long as the module, and embeds its identity with
   HOLLOWMERE_MODULE_IDENTITY so that the game can read its name and version without loading it. */
#ifndef HOLLOWMERE_NATIVE_MODULE_ABI_H
#define HOLLOWMERE_NATIVE_MODULE_ABI_H

#ifdef __cplusplus
extern "C" {
#endif

#define HOLLOWMERE_MODULE_ABI_VERSION 1
#define HOLLOWMERE_MODULE_IDENTITY_TAG "hollowmere-module-identity:"

/* Put once in a module's source: name and version ("1.2.0.0") as string literals. */
#define HOLLOWMERE_MODULE_IDENTITY(name, version) \
    __attribute__((used)) const char hollowmere_module_identity[] = HOLLOWMERE_MODULE_IDENTITY_TAG name "|" version

/* What the game offers a module. `level` is 0 for a message, 1 for a warning, 2 for an error. */
typedef struct HollowmereHost {
    int abiVersion;
    void (*log)(int level, const char* text);
} HollowmereHost;

/* A public static function of an entry class: it takes the mod folder's full path, or nothing. */
typedef struct HollowmereModuleFunction {
    const char* name;
    void (*withText)(const char* text);
    void (*withoutArguments)(void);
} HollowmereModuleFunction;

typedef struct HollowmereModuleType {
    const char* fullName;
    const HollowmereModuleFunction* functions;
    int functionCount;
} HollowmereModuleType;

typedef struct HollowmereModuleInfo {
    int abiVersion;
    const char* name;
    const char* version;
    /* Full names of the modules this one needs ("Shared, Version=2.0"), answered before it starts. */
    const char* const* dependencies;
    int dependencyCount;
    const HollowmereModuleType* types;
    int typeCount;
    /* Runs at most once per process; may be null. */
    void (*initializer)(void);
    /* Receives the host before anything else runs; may be null. */
    void (*attach)(const HollowmereHost* host);
} HollowmereModuleInfo;

typedef const HollowmereModuleInfo* (*HollowmereModuleInfoFunction)(void);
#define HOLLOWMERE_MODULE_INFO_SYMBOL "hollowmere_module_info"

#ifdef __cplusplus
}
#endif

#endif
