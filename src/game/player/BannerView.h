#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Cloth;
}

namespace hollowmere {

// One look of the banner that the player carries on the back.
class BannerVariation : public Object {
public:
    std::string id;
    Weak<SceneObject> variation;
    Weak<Cloth> cloth;  // found on first need

private:
    REFLECTED(BannerVariation);
};

// The banner that the player carries on the back in a fight.
class BannerView : public Behaviour {
public:
    void Show(bool isShown, std::string_view id = {});
    std::string GetCurVariationId() const;
    bool IsVisible() const;
    void SetEnabledClothFading(bool isEnabled);

private:
    REFLECTED(BannerView);

    List<Ref<BannerVariation>> variations;
    Ref<BannerVariation> currentVariation;
};

}  // namespace hollowmere
