/*
 * Passes a rule's outcome to the animators of those who occupy the main part's dock points.
 * Occupants are looked up by id at the moment of execution, so somebody who has already left a
 * point is not put back to idle here.
 */
#include "game/navigation/physics/SetOccupiedDockPointsWgoAnimationStateAction.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT(SetOccupiedDockPointsWgoAnimationStateAction, ConditionalDrawerActionBase) { FIELD(animationState); }

void SetOccupiedDockPointsWgoAnimationStateAction::Execute(const Ref<ConditionalDrawerContext>& context,
                                                           bool conditionMet) {
    const Ref<WgoData> wgoData = context->GetWgoData();
    const Ref<WgoPartData> part = wgoData ? wgoData->MainWgoPartData() : nullptr;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!part || !world) return;

    const AnimationState state = conditionMet ? animationState : AnimationState::Idle;
    for (const Ref<DockPointData>& dockPoint : part->GetDockPoints(DockPointData::Availability::OnlyOccupied)) {
        // An id may have no data in the world; that dock point is passed over and the rest still
        // get the state.
        if (const Ref<WgoData> occupant = world->GetWgoData(dockPoint->OccupiedBy()))
            occupant->SetStateToAnimator(state);
    }
}

}  // namespace hollowmere
