#pragma once

#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

class SkinChangerHM2;

// The animation of a baked object, whose look is the preset baked into its template whatever it is given.
class BakedAnimationComponent : public AnimationComponentBase {
public:
    Ref<SkinChangerHM2> SkinChanger() const { return skinChanger; }

protected:
    void InitInternal(const Ref<SkinPresetHM2>& preset) override;
    void OnAfterFrame() override;

private:
    REFLECTED(BakedAnimationComponent);

    Ref<SkinPresetHM2> bakeSkinPreset;
    Ref<SkinChangerHM2> skinChanger;
};

}  // namespace hollowmere
