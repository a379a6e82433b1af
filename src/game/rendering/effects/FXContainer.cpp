/*
 * Keeps a set of effect objects switched off until one is asked for by its scene object's name,
 * then switches it on, plays it and switches it off again when the play's callback runs. The
 * listener only forwards the name to its container, so both ways in share one lookup.
 */
#include "game/rendering/effects/FXContainer.h"

#include "engine/reflect/Reflect.h"
#include "game/rendering/WorldFX.h"

namespace hollowmere {

REFLECT(FXContainer, Behaviour) {
    FIELD(fxObjects);
    METHOD(PlayFx);
}

REFLECT(FXContainerEventListener, Behaviour) {
    FIELD(fxContainer);
    METHOD(PlayFx);
}

void FXContainer::OnCreate() {
    for (const Weak<WorldFX>& effect : fxObjects) {
        if (effect) effect->GetSceneObject()->SetActive(false);
    }
}

void FXContainer::PlayFx(std::string fxName) {
    const Ref<WorldFX> effect = fxObjects.Find(
        [&](const Weak<WorldFX>& candidate) { return candidate && candidate->GetSceneObject()->Name() == fxName; });
    if (!effect) {
        Log::Warning("FX not found: " + fxName);
        return;
    }
    effect->GetSceneObject()->SetActive(true);
    // Held weakly, so the callback does nothing if the object is gone by then.
    const Weak<SceneObject> played = effect->GetSceneObject();
    effect->Play({}, {this, [played] {
                          if (played) played->SetActive(false);
                      }});
}

void FXContainerEventListener::PlayFx(std::string fxName) {
    if (fxContainer) fxContainer->PlayFx(std::move(fxName));
}

}  // namespace hollowmere
