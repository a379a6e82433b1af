/*
 * Takes the first unused name beside the file and moves the file there; a move that throws, or a
 * thousand taken names, gives an empty string.
 */
#include "game/mods/ModsKeptFiles.h"

#include "engine/platform/Files.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

std::string ModsKeptFiles::KeepAside(const std::string& path) {
    const std::string stem = Path::Combine(Path::FolderOf(path), Path::FileNameWithoutExtension(path));
    const std::string extension = Path::Extension(path);
    try {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // The first try carries no number: "a.json" becomes "a.unreadable.json", and if that
            // is taken, "a.unreadable-1.json".
            const std::string number = attempt == 0 ? std::string() : Format("-{}", attempt);
            const std::string aside = stem + ".unreadable" + number + extension;
            if (File::Exists(aside)) continue;
            File::Move(path, aside);
            return aside;
        }
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Could not keep '{}' aside: {}", path, failure.what());
    }
    return {};
}

}  // namespace MirelightTechnology
