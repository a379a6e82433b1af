/*
 * Switches the banner's scene object on and off and activates the variation whose id matches,
 * remembering it so that its cloth can be toggled later without another search.
 */
#include "game/player/BannerView.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "game/fights/FightPerfDebug.h"

namespace hollowmere {
namespace {

// Looks the cloth up once and keeps it; a variation without one is searched again on each call and
// yields null.
Ref<Cloth> ClothOf(const Ref<BannerVariation>& variation) {
    if (!variation->cloth && variation->variation) variation->cloth = variation->variation->GetComponent<Cloth>();
    return variation->cloth.Get();
}

}  // namespace

REFLECT(BannerVariation, Object) {
    FIELD(id);
    FIELD(variation);
}

REFLECT(BannerView, Behaviour) { FIELD(variations); }

void BannerView::Show(bool isShown, std::string_view id) {
    if (!isShown) {
        GetSceneObject()->SetActive(false);
        currentVariation = {};
        return;
    }
    for (const Ref<BannerVariation>& variation : variations) {
        const bool chosen = variation->id == id;
        if (variation->variation) variation->variation->SetActive(chosen);
        if (chosen) currentVariation = variation;
    }
    GetSceneObject()->SetActive(true);
    if (!currentVariation) return;
    // Each showing sets the cloth from the debug flag again, replacing whatever
    // SetEnabledClothFading left.
    if (const Ref<Cloth> cloth = ClothOf(currentVariation)) cloth->SetEnabled(FightPerfDebug::FlagClothEnabled);
}

// Reads the variations' own active flags, which hiding leaves alone, so a hidden banner still
// reports its last id.
std::string BannerView::GetCurVariationId() const {
    for (const Ref<BannerVariation>& variation : variations) {
        if (variation->variation && variation->variation->IsActiveSelf()) return variation->id;
    }
    return {};
}

bool BannerView::IsVisible() const { return GetSceneObject()->IsActiveSelf(); }

void BannerView::SetEnabledClothFading(bool isEnabled) {
    // Hiding clears the current variation, so calls on a hidden banner do nothing.
    if (!currentVariation) return;
    if (const Ref<Cloth> cloth = ClothOf(currentVariation)) cloth->SetEnabled(isEnabled);
}

}  // namespace hollowmere
