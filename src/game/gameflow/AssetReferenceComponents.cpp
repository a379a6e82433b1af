/*
 * Puts a loaded asset on a sibling component when this one is enabled and takes it off again when
 * it is disabled. The base class owns the load handle and the order of steps, while the subclasses
 * name the asset type and hand the asset to their target. The handle is kept for as long as the
 * asset is shown.
 */
#include "game/gameflow/AssetReferenceComponents.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace hollowmere {

REFLECT(AssetReferenceImage, Behaviour) { FIELD(assetReference); }
REFLECT(AssetReferenceSpriteRenderer, Behaviour) { FIELD(assetReference); }
REFLECT(AssetReferenceAnimator, Behaviour) { FIELD(assetReference).Named("controllerReference"); }

void AssetReferenceComponent::TryLoad() {
    // A valid handle means an earlier load still stands, so a second call neither loads again nor
    // overwrites a handle that still has to be released.
    if (!assetReference.IsSet() || loadHandle.IsValid()) return;

    loadHandle = Assets::LoadAsync(assetReference.Address(), AssetType());
    if (const Ref<Object> asset = loadHandle.WaitForCompletion().Result<Object>()) {
        Show(asset);
        return;
    }
    const std::string reason = loadHandle.Succeeded() ? "" : ": " + loadHandle.Error();
    Log::Error("Failed to load {0} from AssetReference '{1}'{2}", AssetKind(), assetReference.Address(), reason);
    // Clearing the failed handle lets the next enable try again, as a valid one would stop TryLoad
    // at its first line.
    TryUnload();
}

void AssetReferenceComponent::TryUnload() {
    // The target lets go of the asset before the handle does, so it is not left showing something
    // already released.
    Show(nullptr);
    loadHandle.Release();
}

const TypeInfo& AssetReferenceImage::AssetType() const { return TypeOf<Sprite>(); }

void AssetReferenceImage::Show(const Ref<Object>& asset) { GetComponent<Image>()->SetSprite(As<Sprite>(asset)); }

const TypeInfo& AssetReferenceSpriteRenderer::AssetType() const { return TypeOf<Sprite>(); }

void AssetReferenceSpriteRenderer::Show(const Ref<Object>& asset) {
    GetComponent<SpriteRenderer>()->sprite = As<Sprite>(asset);
}

const TypeInfo& AssetReferenceAnimator::AssetType() const { return TypeOf<AnimatorController>(); }

void AssetReferenceAnimator::Show(const Ref<Object>& asset) {
    GetComponent<Animator>()->SetController(As<AnimatorController>(asset));
    // Taking the controller away does not by itself clear the sprite the animation last set, so
    // the renderer, if there is one, is emptied too.
    if (asset) return;
    if (const auto spriteRenderer = GetComponent<SpriteRenderer>()) spriteRenderer->sprite = nullptr;
}

}  // namespace hollowmere
