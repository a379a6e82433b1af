#include "game/mods/ModsCsv.h"
#include "game/mods/languages/LanguageModManifest.h"

using namespace MirelightTechnology;

// Whatever a player drops into a pack folder is read as its "strings.csv" and as its "language.json": the table
// reader takes any text, and the manifest reader either answers or refuses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ModsCsv::KeyValuesOf(ModsCsv::Parse(text));
    try {
        LanguageModManifest::Parse(text);
    } catch (const Exception&) {
        // A refusal is a sound answer.
    }
    return 0;
}
