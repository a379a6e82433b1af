#include "game/mods/code/BepInExModDetector.h"
#include "game/mods/code/ModInfo.h"

using namespace MirelightTechnology;

// Whatever a player drops into a code mod's folder as its "modinfo.json" is read by both manifest readers: each
// either answers or refuses, whatever the nesting.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BepInExModDetector::ManifestFields fields;
    BepInExModDetector::TryParseManifest(text, fields);
    try {
        ModInfo::Parse(text);
    } catch (const Exception&) {
        // A refusal is a sound answer.
    }
    return 0;
}
