/*
 * Shows a character in its skin: each update takes the sprite that the animation has drawn and
 * puts the skin's counterpart in its place, or a talking frame of it for the head and beard. SetUp
 * fixes the list of managed renderers, ApplySkin resets what depends on the preset and swaps at
 * once, and CustomLateUpdate repeats the swap afterwards. A lookup goes from the renderer's last
 * swap to the changer's map by source sprite, then to the name cache shared by all characters, and
 * last to the sprite search.
 */
#include "game/player/customization/SkinChangerHM2.h"

#include "engine/assets/Assets.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinSpriteNames.h"
#include "game/zombies/HalloweenHeadSkinOverride.h"

namespace hollowmere {
namespace {

// Sprites by their skinned name, for all characters. Keyed by the text itself, so two names never share an entry.
std::unordered_map<std::string, Ref<Sprite>>& SpriteHash() {
    static std::unordered_map<std::string, Ref<Sprite>> sprites;
    return sprites;
}

// Which sprites are a character's skinnable frames, for all characters.
SkinSpriteNames& Names() {
    // The 4 agrees with the four digits that HasTalkingFrames writes for a skin id.
    static SkinSpriteNames names(4);
    return names;
}

// Whether a skin has talking frames, by skin id.
std::unordered_map<int, bool>& CustomHeadFramesAvailabilityCache() {
    static std::unordered_map<int, bool> available;
    return available;
}

// Kept apart from the head's cache because the key is the bare skin id, and one id can have
// talking frames for its head but not for its beard.
std::unordered_map<int, bool>& CustomBeardFramesAvailabilityCache() {
    static std::unordered_map<int, bool> available;
    return available;
}

// Prefers a managed renderer that carries the marker. Failing that, it takes a marker anywhere
// below the character, inactive objects included, and the renderer on the marker's own object,
// which may be unmanaged or none.
template <class Marker>
Ref<SpriteRenderer> MarkedRenderer(const List<Ref<SpriteRenderer>>& renderers, const Ref<SceneObject>& character) {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (renderer->GetComponent<Marker>()) return renderer;
    }
    const Ref<Marker> marker = character->GetComponentInChildren<Marker>(Inactive::Include);
    return marker ? marker->template GetComponent<SpriteRenderer>() : nullptr;
}

bool HasTalkingFrames(int skinId, std::string_view part, std::unordered_map<int, bool>& availability) {
    // Ids 0 and -1 stand for a hidden part and the base sprite, so neither names a skin to search
    // for.
    if (skinId < 1) return false;
    const auto known = availability.find(skinId);
    if (known != availability.end()) return known->second;
    // Skin 12 with part "hed" gives "0012_hed_static_down". Either "_02" or "_03" after it is
    // enough, and the down-facing pose answers for the whole skin.
    const std::string base = Format("{:D4}_{}_static_down", skinId, part);
    const bool hasFrames = Sprite::Exists(base + "_02") || Sprite::Exists(base + "_03");
    availability.emplace(skinId, hasFrames);
    return hasFrames;
}

// Talking frames belong to the game's own presets; the head's are those of the head it is shown as.
bool SkinHasHeadFrames(const Ref<SkinPresetBase>& skin) {
    const Ref<SkinPresetHM2> preset = As<SkinPresetHM2>(skin);
    if (!preset || !preset->head) return false;
    // Using the id of the head on show keeps this in step with SkinPresetHM2::DefineSkinIdFor,
    // which resolves the head in the same way.
    const int headId = HalloweenHeadSkinOverride::Resolve(preset->head->id);
    return HasTalkingFrames(headId, "hed", CustomHeadFramesAvailabilityCache());
}

bool SkinHasBeardFrames(const Ref<SkinPresetBase>& skin) {
    const Ref<SkinPresetHM2> preset = As<SkinPresetHM2>(skin);
    if (!preset || !preset->beard) return false;
    return HasTalkingFrames(preset->beard->id, "brd", CustomBeardFramesAvailabilityCache());
}

// "0012_hed_static_down(Clone)" becomes "0012_hed_static_down". Without "(Clone)", `find` gives
// npos and `substr` keeps the whole name.
std::string NameBeforeClone(const std::string& name) {
    const size_t clone = name.find("(Clone)");
    return Strings::Trim(std::string_view(name).substr(0, clone));
}

// The caches know the sprites of one run. A later run has sprites of its own, which may even lie where the old ones
// did.
void ClearCachesWhenTheRunStops() {
    [[maybe_unused]] static const bool isListening = [] {
        Application::OnStopped.Add(Unowned, &SkinChangerHM2::ClearStaticCaches);
        return true;
    }();
}

}  // namespace

REFLECT(HeadSpriteComponentMarker, Behaviour) {}
REFLECT(BeardSpriteComponentMarker, Behaviour) {}

void SkinChangerHM2::Construct(const Ref<SceneObject>& characterObject, bool applyShader) {
    character = characterObject;
    SetUp(characterObject->GetComponentsInChildren<SpriteRenderer>(Inactive::Include), applyShader);
}

void SkinChangerHM2::Construct(const Ref<SceneObject>& characterObject, List<Ref<SpriteRenderer>> renderers,
                               bool applyShader) {
    character = characterObject;
    SetUp(std::move(renderers), applyShader);
}

// A renderer whose object's name starts with a minus keeps the art it is given. The colour replacement stands still,
// keywords off, until a preset with a palette comes.
void SkinChangerHM2::SetUp(List<Ref<SpriteRenderer>> renderers, bool applyShader) {
    ClearCachesWhenTheRunStops();
    headFrameOverride = 1;
    sprites = SkinSpriteNames::SkinnedRenderers(std::move(renderers));
    // Entries are found by a renderer's place in `sprites`, so they mean nothing once that list is
    // replaced.
    lastSwaps.clear();
    headSpriteRenderer = MarkedRenderer<HeadSpriteComponentMarker>(sprites, character.Get());
    beardSpriteRenderer = MarkedRenderer<BeardSpriteComponentMarker>(sprites, character.Get());
    if (applyShader) ApplyShaderToAllSprites(Assets::Load<Shader>(COLOR_REPLACE_SHADER));
}

void SkinChangerHM2::ApplyShaderToAllSprites(const Ref<Shader>& shader) { ApplyShaderToSprites(shader, sprites); }

void SkinChangerHM2::ApplyShaderToSprites(const Ref<Shader>& shader, const List<Ref<SpriteRenderer>>& renderers) {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (renderer) renderer->OwnMaterial()->SetShader(shader);
    }
}

void SkinChangerHM2::SetSpriteLayerPosition(std::string_view layerName, float x, float y) {
    const Ref<SpriteRenderer> layer =
        sprites.Find([&](const Ref<SpriteRenderer>& renderer) { return renderer && renderer->Name() == layerName; });
    if (!layer) {
        Log::Error(Format("$Trying to set position for non exists layer:[{}]", layerName));
        return;
    }
    const Ref<Transform> transform = layer->GetTransform();
    transform->SetLocalPosition({x, y, transform->LocalPosition().z});
}

void SkinChangerHM2::ApplySkin(const Ref<SkinPresetBase>& preset, const Ref<SkinPresetBase>& fallbackPreset) {
    skin = preset;
    fallbackSkin = fallbackPreset;
    if (skin) skin->ApplyShaderParametersTo(sprites);
    // These three caches hold results of the former preset and fallback under keys that name
    // neither, so they must be empty before UpdateSprites runs below.
    skinnedSpriteTopLevelHash.clear();
    lastSwaps.clear();
    headFrameVariantCache.clear();
    headFrameOverride = 1;
    // FrameVariant reads both flags during UpdateSprites, so they have to be worked out for the
    // new skin first.
    hasCustomHeadFrames = SkinHasHeadFrames(skin);
    hasCustomBeardFrames = SkinHasBeardFrames(skin);
    UpdateSprites();
}

// Writes the current preset's tint again and leaves sprites and caches alone, which is enough when
// only the preset's colours have changed.
void SkinChangerHM2::ApplyShaderParameters() {
    if (skin) skin->ApplyShaderParametersTo(sprites);
}

void SkinChangerHM2::CustomLateUpdate() {
    if (skin) UpdateSprites();
}

void SkinChangerHM2::UpdateSprites() {
    for (int slot = 0; slot < sprites.Count(); ++slot) {
        const Ref<SpriteRenderer> renderer = sprites[slot];
        // A renderer emptied by an earlier pass is skipped, and stays off until the animation
        // gives it a sprite again.
        if (!renderer || !renderer->sprite) continue;
        // The reference points into `lastSwaps`, which a call for a later slot may resize, so it
        // must not be kept past this round of the loop.
        const LastSwap& swap = SwapFor(slot, renderer->sprite);
        if (!swap.skinnable) continue;
        Ref<Sprite> shown = swap.resolved;
        // Where no variant is found, the plain skinned sprite stays.
        if (const Ref<Sprite> variant = FrameVariant(renderer, renderer->sprite, shown)) shown = variant;
        if (renderer->sprite != shown) renderer->sprite = shown;
        const bool visible = static_cast<bool>(shown);
        if (renderer->IsEnabled() != visible) renderer->SetEnabled(visible);
    }
}

const SkinChangerHM2::LastSwap& SkinChangerHM2::SwapFor(int slot, const Ref<Sprite>& source) {
    if (slot >= std::ssize(lastSwaps)) lastSwaps.resize(slot + 1);
    LastSwap& swap = lastSwaps[slot];
    // A new entry has a null source, and UpdateSprites passes no null sprite, so a fresh entry
    // cannot match by chance.
    if (swap.source == source) return swap;
    swap.source = source;
    swap.skinnable = IsSkinnable(source);
    swap.resolved = swap.skinnable ? Resolve(source) : nullptr;
    return swap;
}

// The animation draws the base skin each frame, so a renderer shows none only until the next frame draws it anew.
bool SkinChangerHM2::IsSkinnable(const Ref<Sprite>& sprite) { return Names().IsSkinnable(sprite); }

Ref<Sprite> SkinChangerHM2::Resolve(const Ref<Sprite>& source) {
    const auto cached = skinnedSpriteTopLevelHash.find(source.Get());
    if (cached != skinnedSpriteTopLevelHash.end()) return cached->second;
    const Ref<Sprite> resolved =
        Names().Resolve(source, *skin, [this](const std::string& name, std::string_view partCode, int skinId) {
            return FindSkinned(name, partCode, skinId);
        });
    skinnedSpriteTopLevelHash.emplace(source.Get(), resolved);
    return resolved;
}

Ref<Sprite> SkinChangerHM2::FindSkinned(const std::string& name, std::string_view partCode, int skinId) const {
    auto& cache = SpriteHash();
    // `skinned` ends as the name under which the sprite is stored. A fallback's sprite goes under
    // the fallback's own name, since under the wanted name it would also reach characters with a
    // different fallback.
    std::string skinned = Names().WithSkin(name, skinId);
    if (const auto hit = cache.find(skinned); hit != cache.end()) return hit->second;
    Ref<Sprite> sprite = Sprite::Find(skinned);
    if (!sprite && fallbackSkin) {
        const int fallbackId = fallbackSkin->DefineSkinIdFor(partCode);
        if (fallbackId != 0) {
            skinned = Names().WithSkin(name, fallbackId);
            const auto fallbackHit = cache.find(skinned);
            sprite = fallbackHit != cache.end() ? fallbackHit->second : Sprite::Find(skinned);
        }
    }
    // At 4096 entries the whole cache is dropped before the new one goes in, so it never grows
    // past that. The changers' own maps keep what they have already resolved.
    if (cache.size() >= MAX_STATIC_SPRITE_CACHE_SIZE) cache.clear();
    cache[skinned] = sprite;
    return sprite;
}

size_t SkinChangerHM2::FrameVariantKeyHash::operator()(const FrameVariantKey& key) const {
    // Both members enter the hash because both decide equality. The product is unsigned, so it may
    // wrap without harm.
    return std::hash<const Sprite*>()(key.source) * 31 + std::hash<int>()(key.frame);
}

// A talking head shows its frame in place of a standing head.
Ref<Sprite> SkinChangerHM2::FrameVariant(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& source,
                                         const Ref<Sprite>& resolved) {
    // Frame 1 means no override, and a part that resolved to no sprite has nothing to vary.
    if (headFrameOverride <= 1 || !resolved) return {};
    const bool talks = (renderer == headSpriteRenderer.Get() && hasCustomHeadFrames) ||
                       (renderer == beardSpriteRenderer.Get() && hasCustomBeardFrames);
    if (!talks) return {};
    // The key leaves out the skin, which holds because ApplySkin empties this cache.
    const FrameVariantKey key{source.Get(), headFrameOverride};
    if (const auto cached = headFrameVariantCache.find(key); cached != headFrameVariantCache.end())
        return cached->second;
    const std::string name = NameBeforeClone(resolved->Name());
    Ref<Sprite> variant;
    // With frame 2, "0012_hed_static_down" becomes "0012_hed_static_down_02". A name without
    // "_static_", such as a walking one, gets no variant. That none is stored as well, so each key
    // is searched once.
    if (name.find(STATIC_TOKEN) != std::string::npos)
        variant = Sprite::Find(Format("{}_{:D2}", name, headFrameOverride));
    headFrameVariantCache.emplace(key, variant);
    return variant;
}

void SkinChangerHM2::ResetStaticCaches() { ClearStaticCaches(); }

// Also runs by itself when the run stops, through the listener that SetUp adds.
void SkinChangerHM2::ClearStaticCaches() {
    SpriteHash().clear();
    Names().Forget();
    CustomHeadFramesAvailabilityCache().clear();
    CustomBeardFramesAvailabilityCache().clear();
}

}  // namespace hollowmere
