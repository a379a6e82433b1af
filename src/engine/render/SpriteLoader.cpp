/*
 * Loads .png files as sprites, each from its raw bytes and the settings in the sprites.yaml files
 * along its folder path. Folders are visited from the outermost inwards and write into one
 * settings object, so a deeper folder's entry is applied over a shallower one's.
 */
#include <fnmatch.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::string_view SETTINGS_FILE = "sprites.yaml";

// Kept for the whole run, even for a folder without a file, so a later edit goes unseen.
const Document& SettingsOfFolder(const std::string& folder) {
    static std::unordered_map<std::string, Document> known;
    if (!known.contains(folder)) {
        const std::string path = Path::Combine(folder, SETTINGS_FILE);
        known[folder] = File::Exists(path) ? LoadYamlFile(path) : Document();
    }
    return known[folder];
}

void ApplyMatchingEntries(const Document& entries, const std::string& spriteName, SpriteSettings& settings) {
    for (const Document& entry : entries) {
        if (fnmatch(entry.Key().c_str(), spriteName.c_str(), 0) != 0) continue;
        ReadInto(entry, settings);
        if (!(settings.pixelsPerUnit > 0)) entry.Fail("pixelsPerUnit must be above zero");
    }
}

SpriteSettings SettingsOf(const AssetFile& file) {
    SpriteSettings settings;
    std::string folder = Assets::ContentFolder();
    // A file in sprites/units takes the settings of sprites, then of sprites/units.
    for (const std::string& step : Strings::Split(Path::FolderOf(file.Id()), '/')) {
        folder = Path::Combine(folder, step);
        ApplyMatchingEntries(SettingsOfFolder(folder), file.Name(), settings);
    }
    return settings;
}

Ref<Sprite> LoadSprite(const AssetFile& file) { return New<Sprite>(File::ReadBytes(file.Path()), SettingsOf(file)); }

const FileLoader<Sprite, Texture> SPRITE_LOADER({".png"}, LoadSprite);

}  // namespace
}  // namespace engine
