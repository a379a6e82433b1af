#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Finds the voice-over pack that speaks the game's language: a folder of recorded lines with a "mod.json" that names
// its language. At most one pack is active at a time.
namespace VoiceOverModLoader {

inline constexpr char MODS_FOLDER[] = "Mods";
inline constexpr char VOICE_OVERS_FOLDER[] = "VoiceOvers";
inline constexpr char MANIFEST_FILE_NAME[] = "mod.json";
inline constexpr int SUPPORTED_SCHEMA_VERSION = 1;

struct VoiceOverModManifest {
    int schemaVersion = SUPPORTED_SCHEMA_VERSION;
    std::string language;
    std::string name;
    bool enabled = true;
};

// The folders to look for packs in, in order. Mod start-up points it at the mods' search roots.
using SearchRootsProvider = std::function<List<std::string>()>;
void SetSearchRootsProvider(SearchRootsProvider provider);
// The provider's roots, or the data folder's "Mods" when it has none.
List<std::string> GetSearchRoots();
// The data folder's "Mods/VoiceOvers".
std::string RootPath();

// Fails quietly without a manifest; a manifest that cannot be read or is too new is warned about.
std::optional<VoiceOverModManifest> TryReadManifest(const std::string& folder);

// Selects the pack for a language, and the voice-over language with it ("en" when there is none).
void Refresh(std::string language);
bool IsActive();
// The language of the last refresh.
std::string ActiveLanguage();
// The active pack's folder; empty without one.
std::string ActivePackDirectory();

}  // namespace VoiceOverModLoader

}  // namespace hollowmere
