#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/FishingDef.h"

namespace engine {
class Animator;
}  // namespace engine

namespace hollowmere {

// The fish shapes under the water by the bob; one of them is shown while a fish is played.
class FishUnderwaterGfx : public Behaviour {
public:
    enum class FishGfxState { None = 0, Losing = 1, Pulling = 2 };

    static inline const std::string FISH_STATE = "fish_state";

    // Shows the shape of the type and hides the others; `None` hides them all.
    void UpdateGfx(FishGfxUnderwaterType type);
    void SetFishState(FishGfxState state);
    FishGfxState FishState() const { return fishState; }
    Ref<Transform> Bob() const { return bob; }
    // The animator of the shape shown now, if it has one.
    Ref<Animator> CurrentFishAnimator() const { return curFishAnimator; }

private:
    REFLECTED(FishUnderwaterGfx);
    // The bob floats over the fish.
    void OnAfterFrame() override;

    Weak<Transform> bob;
    List<Weak<SceneObject>> fishGfxObjects;  // by fish type, the first for `Small`
    FishGfxUnderwaterType fishGfxType = FishGfxUnderwaterType::None;
    Weak<Animator> curFishAnimator;
    FishGfxState fishState = FishGfxState::None;
};

}  // namespace hollowmere
