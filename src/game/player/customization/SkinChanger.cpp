/*
 * Replaces the base sprites of a character's renderers with those of its current skin, once per
 * `CustomLateUpdate`. Construct gathers the renderers, ApplySkin stores the preset with its
 * fallback, and each update then resolves whatever sprites the renderers hold. A source sprite is
 * looked up first in the changer's own map, then by skinned name in a cache that all changers
 * share. The own map holds for one preset and fallback, the shared one for one run.
 */
#include "game/player/customization/SkinChanger.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/customization/SkinPresetBase.h"
#include "game/player/customization/SkinSpriteNames.h"

namespace MirelightTechnology {
namespace {

// By the skinned name; an entry, once made, stays.
std::unordered_map<std::string, Ref<Sprite>>& SpriteCache() {
    static std::unordered_map<std::string, Ref<Sprite>> sprites;
    return sprites;
}

SkinSpriteNames& Names() {
    // The 3 is the digit count of the skin id in these names, as in "012_bdy_walk_down_01".
    static SkinSpriteNames names(3);
    return names;
}

// A name without a sprite is stored as none too, so a missing sprite is searched for once and not
// at every request.
Ref<Sprite> CachedOrFound(const std::string& name) {
    auto& cache = SpriteCache();
    if (const auto hit = cache.find(name); hit != cache.end()) return hit->second;
    const Ref<Sprite> sprite = Sprite::Find(name);
    cache.emplace(name, sprite);
    return sprite;
}

// The caches know the sprites of one run. A later run has sprites of its own, which may even lie where the old ones
// did.
void ClearCachesWhenTheRunStops() {
    // A static local is initialised once, so the listener is added once however many changers are
    // set up.
    [[maybe_unused]] static const bool isListening = [] {
        Application::OnStopped.Add(Unowned, &SkinChanger::ClearStaticCaches);
        return true;
    }();
}

}  // namespace

void SkinChanger::Construct(const Ref<SceneObject>& characterObject, bool applyShader) {
    character = characterObject;
    SetUp(characterObject->GetComponentsInChildren<SpriteRenderer>(Inactive::Include), applyShader);
}

void SkinChanger::Construct(const Ref<SceneObject>& characterObject, List<Ref<SpriteRenderer>> renderers,
                            bool applyShader) {
    character = characterObject;
    SetUp(std::move(renderers), applyShader);
}

void SkinChanger::SetUp(List<Ref<SpriteRenderer>> renderers, bool applyShader) {
    ClearCachesWhenTheRunStops();
    sprites = SkinSpriteNames::SkinnedRenderers(std::move(renderers));
    if (!applyShader) return;
    const Ref<Shader> shader = Assets::Load<Shader>(COLOR_ADJUST_SHADER);
    for (const Ref<SpriteRenderer>& renderer : sprites) renderer->OwnMaterial()->SetShader(shader);
}

void SkinChanger::ApplySkin(const Ref<hollowmere::SkinPresetBase>& preset,
                            const Ref<hollowmere::SkinPresetBase>& fallbackPreset) {
    skin = preset;
    fallbackSkin = fallbackPreset;
    // The tint is set at once, while the sprites wait for the next update.
    if (skin) skin->ApplyShaderParametersTo(sprites);
    // The map is keyed by source sprite alone, so entries made for the former preset or fallback
    // would show the wrong skin.
    skinnedSprites.clear();
}

void SkinChanger::CustomLateUpdate() {
    if (!skin) return;
    for (const Ref<SpriteRenderer>& renderer : sprites) {
        // A renderer that UpdateSprite has emptied is passed over here, and stays off until
        // something gives it a sprite again.
        if (renderer && renderer->sprite && IsSkinnable(renderer->sprite)) UpdateSprite(renderer);
    }
}

// A missing sprite leaves the renderer empty and off.
void SkinChanger::UpdateSprite(const Ref<SpriteRenderer>& renderer) {
    const Ref<Sprite> shown = Resolve(renderer->sprite);
    if (renderer->sprite != shown) renderer->sprite = shown;
    const bool visible = static_cast<bool>(shown);
    if (renderer->IsEnabled() != visible) renderer->SetEnabled(visible);
}

bool SkinChanger::IsSkinnable(const Ref<Sprite>& sprite) { return Names().IsSkinnable(sprite); }

Ref<Sprite> SkinChanger::Resolve(const Ref<Sprite>& source) {
    // A stored none counts as a hit, which is why the test is for an entry and not for a sprite.
    if (const auto cached = skinnedSprites.find(source.Get()); cached != skinnedSprites.end()) return cached->second;
    const Ref<Sprite> resolved =
        Names().Resolve(source, *skin, [this](const std::string& name, std::string_view partCode, int skinId) {
            return FindSkinned(name, partCode, skinId);
        });
    skinnedSprites.emplace(source.Get(), resolved);
    return resolved;
}

Ref<Sprite> SkinChanger::FindSkinned(const std::string& name, std::string_view partCode, int skinId) const {
    if (const Ref<Sprite> sprite = CachedOrFound(Names().WithSkin(name, skinId))) return sprite;
    if (!fallbackSkin) return {};
    // The fallback is asked by part code, as its id may differ from part to part. An id of 0 hides
    // the part, so nothing is searched.
    const int fallbackId = fallbackSkin->DefineSkinIdFor(partCode);
    return fallbackId != 0 ? CachedOrFound(Names().WithSkin(name, fallbackId)) : nullptr;
}

void SkinChanger::ClearStaticCaches() {
    SpriteCache().clear();
    Names().Forget();
}

}  // namespace MirelightTechnology
