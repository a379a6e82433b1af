#include "game/rendering/animation/BakedAnimationComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"

namespace hollowmere {

REFLECT(BakedAnimationComponent, AnimationComponentBase) { FIELD(bakeSkinPreset); }

// None of the base's set-up: the animator is found when first needed.
void BakedAnimationComponent::InitInternal(const Ref<SkinPresetHM2>&) {
    skinChanger = New<SkinChangerHM2>(GetSceneObject(), false);
    skinChanger->ApplySkin(bakeSkinPreset);
}

void BakedAnimationComponent::OnAfterFrame() {
    if (skinChanger) skinChanger->CustomLateUpdate();
}

}  // namespace hollowmere
