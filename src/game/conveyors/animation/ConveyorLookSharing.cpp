/*
 * Listens to the orchestrator on the same object while enabled, and hands each list of updated
 * animators on to ConveyorCellAnimator::ShareLooks. OnEnable keeps the clock it subscribed to, so
 * that OnDisable leaves that very one.
 */
#include "game/conveyors/animation/ConveyorLookSharing.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/animation/ConveyorCellAnimator.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"

namespace hollowmere {

REFLECT(ConveyorLookSharing, Behaviour) {}

void ConveyorLookSharing::OnEnable() {
    const Ref<ConveyorSystemAnimationOrchestrator> beside = GetComponent<ConveyorSystemAnimationOrchestrator>();
    if (!beside) {
        Log::Error("ConveyorLookSharing: [{0}] has no belt clock", GetSceneObject()->Path());
        return;
    }
    clock = beside;
    beside->OnEveryAnimatorRefreshed.Add(this, &ConveyorLookSharing::PairPiecesOf);
}

void ConveyorLookSharing::OnDisable() {
    // Empty when OnEnable found no clock or it was destroyed since; then there is nothing to
    // leave.
    if (const Ref<ConveyorSystemAnimationOrchestrator> listened = clock)
        listened->OnEveryAnimatorRefreshed.Remove(this, &ConveyorLookSharing::PairPiecesOf);
    clock = nullptr;
}

void ConveyorLookSharing::PairPiecesOf(const List<Ref<ConveyorSystemAnimator>>& updated) {
    ConveyorCellAnimator::ShareLooks(updated);
}

}  // namespace hollowmere
