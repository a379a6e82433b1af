/*
 * Reads a built-in text by its path; a resource that is absent and one that fails to load end in
 * the same warning and empty text.
 */
#include "game/mods/ModsDocumentation.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"

namespace MirelightTechnology {

std::string ModsDocumentation::Load(std::string_view resourcePath) {
    if (Assets::Exists<TextAsset>(resourcePath)) {
        if (const Ref<TextAsset> asset = Assets::Load<TextAsset>(resourcePath)) return asset->text;
    }
    Log::Warning("[Mods] Missing documentation resource '{}'.", resourcePath);
    return {};
}

}  // namespace MirelightTechnology
