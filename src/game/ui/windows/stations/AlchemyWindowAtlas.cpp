/*
 * Loads the window's sprite atlas while its object is enabled and lends its sprites to the
 * pictures below it. Enabling loads the atlas, subscribes to atlas requests and fills the child
 * pictures; disabling empties them and then lets the atlas go. A picture enabled by itself asks
 * the atlas above it for its sprite, so either side may be enabled first.
 */
#include "game/ui/windows/stations/AlchemyWindowAtlas.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace hollowmere {

REFLECT(AlchemyWindowAtlas, Behaviour) {}

REFLECT(AlchemyAtlasSprite, Behaviour) { FIELD(spriteName); }

// The load is waited for at once: the window draws in the frame it opens.
void AlchemyWindowAtlas::OnEnable() {
    // A handle still held means the atlas was loaded before, so enabling again neither loads nor
    // subscribes twice.
    if (handle.IsValid()) return;
    try {
        handle = Assets::LoadAsync<SpriteAtlas>(std::string(Address));
        handle.WaitForCompletion();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        // Release also resets the handle, so the next enabling tries the load again rather than
        // stopping at the check above.
        Release();
        return;
    }
    atlas = handle.Succeeded() ? handle.Result<SpriteAtlas>() : nullptr;
    if (!atlas) {
        Log::Error("Failed to load alchemy window atlas.");
        Release();
        return;
    }
    SpriteAtlas::OnAtlasRequested.Add(this, &AlchemyWindowAtlas::OnAtlasRequested);
    listening = true;
    ApplyAll();
}

void AlchemyWindowAtlas::OnDisable() {
    // The pictures drop their sprites before the atlas they came from is released.
    ClearAll();
    Release();
}

void AlchemyWindowAtlas::Apply(const Ref<AlchemyAtlasSprite>& slot) {
    // Does nothing until the atlas is loaded; ApplyAll then reaches the pictures that asked too
    // early.
    if (slot && atlas) slot->Apply(atlas);
}

void AlchemyWindowAtlas::ApplyAll() {
    for (const Ref<AlchemyAtlasSprite>& slot : GetComponentsInChildren<AlchemyAtlasSprite>(Inactive::Include))
        slot->Apply(atlas);
}

void AlchemyWindowAtlas::ClearAll() {
    for (const Ref<AlchemyAtlasSprite>& slot : GetComponentsInChildren<AlchemyAtlasSprite>(Inactive::Include))
        slot->Clear();
}

void AlchemyWindowAtlas::Release() {
    // The failed paths of OnEnable come here before subscribing, hence the flag.
    if (listening) SpriteAtlas::OnAtlasRequested.Remove(this, &AlchemyWindowAtlas::OnAtlasRequested);
    listening = false;
    atlas = nullptr;
    if (handle.IsValid()) handle.Release();
    handle = {};
}

void AlchemyWindowAtlas::OnAtlasRequested(std::string tag, Callback<void(Ref<SpriteAtlas>)> callback) {
    if (callback && atlas && atlas->Tag() == tag) callback(atlas);
}

// The pictures

Ref<Image> AlchemyAtlasSprite::Picture() {
    if (!image) image = GetComponent<Image>();
    return image;
}

void AlchemyAtlasSprite::OnEnable() {
    if (const Ref<AlchemyWindowAtlas> owner = GetComponentInParent<AlchemyWindowAtlas>(Inactive::Include))
        owner->Apply(this);
}

void AlchemyAtlasSprite::OnDisable() { Clear(); }

void AlchemyAtlasSprite::Apply(const Ref<SpriteAtlas>& atlas) {
    // Cleared first, so a picture without a name or an atlas ends up blank instead of keeping its
    // former sprite.
    Clear();
    const Ref<Image> picture = Picture();
    if (!atlas || spriteName.empty() || !picture) return;
    created = atlas->GetSprite(spriteName);
    picture->SetSprite(created);
}

// The sprites are the atlas's own, shared by every picture: forgetting them is all that letting go takes.
void AlchemyAtlasSprite::Clear() {
    if (const Ref<Image> picture = Picture()) picture->SetSprite(nullptr);
    created = nullptr;
}

}  // namespace hollowmere
