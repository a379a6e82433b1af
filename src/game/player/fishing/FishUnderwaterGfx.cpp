/*
 * Shows one fish shape at a time, keeps the bob at its own position and hands the fish's state to
 * the shown shape's animator. The state is stored here as well, where FishGfxTransitionStateSMB
 * watches it for changes.
 */
#include "game/player/fishing/FishUnderwaterGfx.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace hollowmere {

REFLECT(FishUnderwaterGfx, Behaviour) {
    FIELD(bob);
    FIELD(fishGfxObjects);
}

void FishUnderwaterGfx::OnAfterFrame() {
    if (const Ref<Transform> bobObject = bob) bobObject->SetPosition(GetTransform()->Position());
}

void FishUnderwaterGfx::UpdateGfx(FishGfxUnderwaterType type) {
    fishGfxType = type;
    curFishAnimator = nullptr;
    // Type value 1 picks index 0; value 0 gives -1, which matches no shape, so all are hidden.
    const int shown = static_cast<int>(type) - 1;
    for (int index = 0; index < fishGfxObjects.Count(); ++index) {
        const Ref<SceneObject> shape = fishGfxObjects[index];
        if (!shape) continue;
        shape->SetActive(index == shown);
        if (index == shown) curFishAnimator = shape->GetComponentInChildren<Animator>();
    }
}

void FishUnderwaterGfx::SetFishState(FishGfxState state) {
    fishState = state;
    if (const Ref<Animator> animator = curFishAnimator) animator->SetInteger(FISH_STATE, static_cast<int>(state));
}

}  // namespace hollowmere
