#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Loads an asset for a component on the same object while it is enabled, and gives it back when it is disabled.
class AssetReferenceComponent : public Behaviour {
protected:
    virtual const TypeInfo& AssetType() const = 0;
    // How the log speaks of the asset.
    virtual std::string_view AssetKind() const { return "sprite"; }
    // None clears the target.
    virtual void Show(const Ref<Object>& asset) = 0;

    AssetReference assetReference;

private:
    void OnEnable() override { TryLoad(); }
    void OnDisable() override { TryUnload(); }

    void TryLoad();
    void TryUnload();

    AssetHandle loadHandle;
};

class AssetReferenceImage : public AssetReferenceComponent {
    REFLECTED(AssetReferenceImage);
    const TypeInfo& AssetType() const override;
    void Show(const Ref<Object>& asset) override;
};

class AssetReferenceSpriteRenderer : public AssetReferenceComponent {
    REFLECTED(AssetReferenceSpriteRenderer);
    const TypeInfo& AssetType() const override;
    void Show(const Ref<Object>& asset) override;
};

class AssetReferenceAnimator : public AssetReferenceComponent {
    REFLECTED(AssetReferenceAnimator);
    const TypeInfo& AssetType() const override;
    std::string_view AssetKind() const override { return "animator controller"; }
    void Show(const Ref<Object>& asset) override;
};

}  // namespace hollowmere
