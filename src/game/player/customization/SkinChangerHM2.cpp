#include "game/player/customization/SkinChangerHM2.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/customization/SkinPresetHM2.h"

namespace hollowmere {
namespace {

constexpr int SKIN_DIGITS = 4;
constexpr size_t PART_CODE_START = 5;
constexpr size_t PART_CODE_LENGTH = 3;

// Sprites by their skinned name, for all characters. Keyed by the text itself, so two names never share an entry.
std::unordered_map<std::string, Ref<Sprite>>& SkinnedSprites() {
    static std::unordered_map<std::string, Ref<Sprite>> sprites;
    return sprites;
}

std::unordered_map<const Sprite*, bool>& SkinnableSprites() {
    static std::unordered_map<const Sprite*, bool> skinnable;
    return skinnable;
}

std::string WithSkin(std::string name, int skinId) {
    const std::string digits = Format("{:D4}", skinId);
    name.replace(0, SKIN_DIGITS, digits, 0, SKIN_DIGITS);
    return name;
}

template <class Marker>
Ref<SpriteRenderer> MarkedRenderer(const List<Ref<SpriteRenderer>>& renderers, const Ref<SceneObject>& character) {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (renderer->GetComponent<Marker>()) return renderer;
    }
    const Ref<Marker> marker = character->GetComponentInChildren<Marker>(Inactive::Include);
    return marker ? marker->template GetComponent<SpriteRenderer>() : nullptr;
}

bool HasTalkingFrames(int skinId, std::string_view part) {
    if (skinId < 1) return false;
    const std::string base = Format("{:D4}_{}_static_down", skinId, part);
    return Sprite::Exists(base + "_02") || Sprite::Exists(base + "_03");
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

// A renderer whose object's name starts with a minus keeps the art it is given.
void SkinChangerHM2::SetUp(List<Ref<SpriteRenderer>> renderers, bool applyShader) {
    headFrameOverride = 1;
    for (int index = renderers.Count() - 1; index >= 0; index--) {
        if (!renderers[index] || renderers[index]->GetSceneObject()->Name().starts_with("-")) renderers.RemoveAt(index);
    }
    sprites = std::move(renderers);
    headSpriteRenderer = MarkedRenderer<HeadSpriteComponentMarker>(sprites, character.Get());
    beardSpriteRenderer = MarkedRenderer<BeardSpriteComponentMarker>(sprites, character.Get());
    if (applyShader) UseColorReplaceShader();
}

// The palette swap stands still, keywords off, until a preset with a palette comes.
void SkinChangerHM2::UseColorReplaceShader() {
    const Ref<Material> colorReplace = Assets::Load<Material>("palette_swap");
    for (const Ref<SpriteRenderer>& renderer : sprites) renderer->SetSharedMaterial(colorReplace);
}

void SkinChangerHM2::ApplySkin(const Ref<SkinPresetHM2>& preset, const Ref<SkinPresetHM2>& fallbackPreset) {
    skin = preset;
    fallbackSkin = fallbackPreset;
    if (skin) skin->ApplyShaderParametersTo(sprites);
    skinnedSpriteTopLevelHash.clear();
    headFrameOverride = 1;
    hasCustomHeadFrames = skin && HasTalkingFrames(skin->DefineSkinIdFor("hed"), "hed");
    hasCustomBeardFrames = skin && HasTalkingFrames(skin->DefineSkinIdFor("brd"), "brd");
    UpdateSprites();
}

void SkinChangerHM2::ApplyShaderParameters() {
    if (skin) skin->ApplyShaderParametersTo(sprites);
}

void SkinChangerHM2::CustomLateUpdate() {
    if (skin) UpdateSprites();
}

void SkinChangerHM2::UpdateSprites() {
    for (const Ref<SpriteRenderer>& renderer : sprites) {
        if (!renderer || !renderer->sprite || !IsSkinnable(renderer->sprite)) continue;
        Ref<Sprite> shown = Resolve(renderer->sprite);
        if (const Ref<Sprite> variant = FrameVariant(renderer, shown)) shown = variant;
        if (renderer->sprite != shown) renderer->sprite = shown;
        const bool visible = static_cast<bool>(shown);
        if (renderer->IsEnabled() != visible) renderer->SetEnabled(visible);
    }
}

// The animation draws the base skin each frame, so a renderer shows none only until the next frame draws it anew.
bool SkinChangerHM2::IsSkinnable(const Ref<Sprite>& sprite) {
    auto& known = SkinnableSprites();
    const auto found = known.find(sprite.Get());
    if (found != known.end()) return found->second;
    const std::string& name = sprite->Name();
    bool skinnable = name.size() > 8;
    for (int index = 0; skinnable && index < SKIN_DIGITS; index++) skinnable = std::isdigit(name[index]) != 0;
    known.emplace(sprite.Get(), skinnable);
    return skinnable;
}

Ref<Sprite> SkinChangerHM2::Resolve(const Ref<Sprite>& source) {
    const auto cached = skinnedSpriteTopLevelHash.find(source.Get());
    if (cached != skinnedSpriteTopLevelHash.end()) return cached->second;
    const std::string& name = source->Name();
    const std::string_view partCode = std::string_view(name).substr(PART_CODE_START, PART_CODE_LENGTH);
    const int skinId = skin->DefineSkinIdFor(partCode);
    Ref<Sprite> resolved;
    if (skinId == -1) {
        resolved = source;
    } else if (skinId != 0) {
        resolved = FindSkinned(name, partCode, skinId);
    }
    skinnedSpriteTopLevelHash.emplace(source.Get(), resolved);
    return resolved;
}

Ref<Sprite> SkinChangerHM2::FindSkinned(const std::string& name, std::string_view partCode, int skinId) const {
    auto& cache = SkinnedSprites();
    std::string skinned = WithSkin(name, skinId);
    if (const auto hit = cache.find(skinned); hit != cache.end()) return hit->second;
    Ref<Sprite> sprite = Sprite::Find(skinned);
    if (!sprite && fallbackSkin) {
        const int fallbackId = fallbackSkin->DefineSkinIdFor(partCode);
        if (fallbackId != 0) {
            skinned = WithSkin(name, fallbackId);
            const auto fallbackHit = cache.find(skinned);
            sprite = fallbackHit != cache.end() ? fallbackHit->second : Sprite::Find(skinned);
        }
    }
    if (cache.size() >= MAX_STATIC_SPRITE_CACHE_SIZE) cache.clear();
    cache[skinned] = sprite;
    return sprite;
}

// A talking head shows its frame in place of a standing head.
Ref<Sprite> SkinChangerHM2::FrameVariant(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& resolved) {
    if (headFrameOverride <= 1 || !resolved) return {};
    const bool talks = (renderer == headSpriteRenderer.Get() && hasCustomHeadFrames) ||
                       (renderer == beardSpriteRenderer.Get() && hasCustomBeardFrames);
    if (!talks || resolved->Name().find(STATIC_TOKEN) == std::string::npos) return {};
    return Sprite::Find(Format("{}_{:D2}", resolved->Name(), headFrameOverride));
}

void SkinChangerHM2::ClearStaticCaches() {
    SkinnedSprites().clear();
    SkinnableSprites().clear();
}

}  // namespace hollowmere
