#pragma once

#include <array>

#include "game/Prelude.h"

namespace engine {
class AudioClip;
}

namespace hollowmere {

// Finds the voice-over pack that speaks the game's language: a folder of recorded lines with a "mod.json" that names
// its language. At most one pack is active at a time.
namespace VoiceOverModLoader {

inline constexpr char MODS_FOLDER[] = "Mods";
inline constexpr char VOICE_OVERS_FOLDER[] = "VoiceOvers";
inline constexpr char MANIFEST_FILE_NAME[] = "mod.json";
inline constexpr int SUPPORTED_SCHEMA_VERSION = 1;
// A line with several recordings plays the first of these.
inline constexpr std::array<std::string_view, 3> CLIP_EXTENSIONS{".wav", ".ogg", ".mp3"};

enum class AudioType { Unknown, Wav, OggVorbis, Mpeg };

struct VoiceOverModManifest {
    int schemaVersion = SUPPORTED_SCHEMA_VERSION;
    std::string language;
    std::string name;
    bool enabled = true;
};

// What the mods window lists of a pack.
struct PackInfo {
    std::string name;
    std::string language;
    std::string directory;
    bool active = false;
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

// Every enabled pack that names its language, each folder once.
List<PackInfo> FindPacks();
// The active pack's recording of a line, read from disk now; none when the pack lacks it.
bool TryLoadClip(std::string_view id, Ref<AudioClip>& clip);
void ReleaseClip(Ref<AudioClip>& clip);
AudioType GetAudioType(std::string_view extension);

}  // namespace VoiceOverModLoader

}  // namespace hollowmere
