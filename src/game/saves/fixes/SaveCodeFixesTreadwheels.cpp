/*
 * Puts zombies that occupy a treadwheel's docks back onto them. For each wheel the occupied zombie
 * docks are read, the occupant is looked up in the world by its id, and its position, facing and
 * interactable flag are compared with what the dock calls for. Only a walker that differs is
 * moved, so running the repair again on a corrected save changes nothing.
 */
#include "game/conveyors/ConveyorElementType.h"
#include "game/definitions/WGODef.h"
#include "game/foundation/Direction.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

// The treadwheel's walkers of a save written while they still stood beside the wheel.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

// A spot this close to the dock counts as standing on it.
constexpr float ON_THE_DOCK_DISTANCE_SQR = 0.0001f;

// The main part is required here because the docks are later read from it without another test.
bool IsTreadwheel(const Ref<WgoData>& wgo) {
    const Ref<WGODef> definition = wgo->Definition();
    return definition && definition->conveyorType == ConveyorElementType::PowerSource && wgo->MainWgoPartData();
}

bool StandsOnTheDock(const Ref<ZombieWgoData>& walker, Vector3 place, Direction facing) {
    const Vector3 offset = walker->Position() - place;
    // The limit is squared: 0.0001 means a distance of 0.01. Being on the spot is not enough, as
    // the facing must match and the walker must not be interactable.
    return offset.SqrMagnitude() <= ON_THE_DOCK_DISTANCE_SQR && walker->GetDirection() == facing &&
           !walker->IsInteractable();
}

// Stands the walker where, and facing the way, the wheel puts a zombie the keeper lifts onto that dock.
bool PutBackOnTheDock(SaveFixContext& ctx, const Ref<WgoData>& wheel, const Ref<DockPointData>& dock) {
    const Ref<ZombieWgoData> walker = As<ZombieWgoData>(ctx.GameSave()->worldData->GetWgoData(dock->OccupiedBy()));
    // Reached when the occupant's id finds no object or one that is not a zombie. The dock is left
    // as it is.
    if (!walker) {
        ctx.LogWarning(Format("Treadwheel [{0}] dock is taken by [{1}], which is no zombie of the world",
                              wheel->UniqueId(), dock->OccupiedBy()));
        return false;
    }
    const Vector3 place = wheel->GetDockPointDataWorldPosition(dock);
    const Direction facing = wheel->GetDockPointDataDirection(dock);
    // Returns false although all is well, because the result counts walkers that were moved.
    if (StandsOnTheDock(walker, place, facing)) return false;
    // Facing and flag are changed only after the move succeeded, so a walker that could not be
    // moved stays as it was.
    if (!ctx.MoveWgo(walker->UniqueId(), place)) {
        ctx.LogWarning(Format("Failed to move treadwheel walker [{0}] into its wheel", walker->UniqueId()));
        return false;
    }
    walker->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
    walker->SetIsInteractable(false);
    ctx.Log(Format("Treadwheel walker [{0}] put back into [{1}] [{2}] at {3}", walker->UniqueId(), wheel->id,
                   wheel->UniqueId(), place));
    return true;
}

int PutWalkersBackIntoTheWheel(SaveFixContext& ctx, const Ref<WgoData>& wheel) {
    const auto docks = wheel->MainWgoPartData()->GetDockPoints(DockPointData::Availability::OnlyOccupied,
                                                               DockPointData::Filter::OnlyZombie);
    int moved = 0;
    for (const Ref<DockPointData>& dock : docks) {
        if (PutBackOnTheDock(ctx, wheel, dock)) ++moved;
    }
    return moved;
}

}  // namespace

void PutTreadwheelWalkersBackIntoTheirWheels(SaveFixContext& ctx) {
    // The world is checked once here; PutBackOnTheDock relies on it when it looks up the
    // occupants.
    if (!ctx.GameSave() || !ctx.GameSave()->worldData) return;
    int moved = 0;
    for (const Ref<WgoData>& wgo : AllWgos(ctx.GameSave())) {
        if (IsTreadwheel(wgo)) moved += PutWalkersBackIntoTheWheel(ctx, wgo);
    }
    if (moved > 0) ctx.Log(Format("Put {0} treadwheel walker(s) back into their wheel", moved));
}

}  // namespace hollowmere::SaveCodeFixes_Helper
