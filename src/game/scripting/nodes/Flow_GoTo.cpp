/*
 * Picks a target point and a walker, then asks the walker's movement component for a path. The
 * node's settings decide which ports exist, and the same settings steer the code away from reading
 * those that were not added. Callbacks are handed over before or with the request, and a path
 * measurement that will not come is withdrawn once the result is known. Out fires in the same run,
 * while the report of a started walk is left to the movement component.
 */
#include "game/scripting/nodes/Flow_GoTo.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/body/PlayerLocalAreaMovement.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

REFLECT(Flow_GoTo, HMCustomFlowNodeWithWgoData) {
    FIELD(movePlayer);
    FIELD(useGdDataInsteadId);
    FIELD(returnPathLength);
}

void Flow_GoTo::RegisterPorts() {
    // The player is found through the game and not through a record; FindWalker does not ask for
    // one on that path.
    if (!movePlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
    AddFlowInput("In", [this](Flow flow) { GoTo(flow); });
    out = AddFlowOutput("Out");
    onFinish = AddFlowOutput("OnFinish");
    AddValueOutput("GDPointData", [this] { return useGdDataInsteadId ? gdPointData.Value() : nullptr; });
    speed = AddValueInput<float>("Speed", DEFAULT_SPEED);
    if (useGdDataInsteadId) {
        gdPointData = AddValueInput<Ref<GDPointData>>("gdPointData");
    } else {
        gdPointId = AddValueInput<std::string>("gdPointId");
    }
    navigation = AddValueInput<MovementType>("navigation", MovementType::GDGraph);
    fireEventOnFinish = AddValueInput<std::string>("fireEventOnFinish");
}

void Flow_GoTo::GoTo(Flow flow) {
    const Ref<GDPointData> target = Target();
    if (target) StartWalk(target, flow);
    // Follows StartWalk, so with nobody to walk OnFinish fires before Out.
    out.Call(flow);
}

Ref<GDPointData> Flow_GoTo::Target() const {
    if (useGdDataInsteadId) return gdPointData.Value();
    return WorldData()->gdPointsData->GetGDPointDataById(gdPointId.Value());
}

std::optional<Flow_GoTo::Walker> Flow_GoTo::FindWalker() const {
    if (movePlayer) {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Ref<PlayerLocalAreaMovement> localArea = player->GetPlayerLocalAreaMovement();
        // The record stays null for the player, which later switches off path measuring. Only the
        // player brings a path requester.
        return Walker{player->GetMovementComponent(), nullptr, PlayerData()->currentGameSceneId,
                      PlayerData()->CurrentWorldZoneData(), localArea ? localArea->PathRequester() : nullptr};
    }
    const Ref<WgoData> record = GetWgoData();
    if (!record || !record->GetMovementComponent()) return std::nullopt;
    return Walker{record->GetMovementComponent(), record, record->WorldId(), record->GetWorldZoneData(), nullptr};
}

// A walk that has nobody to walk reports at once, so that a script waiting for it goes on.
void Flow_GoTo::StartWalk(const Ref<GDPointData>& target, const Flow& flow) const {
    const std::optional<Walker> walker = FindWalker();
    // Two separate cases: no record, or a record without movement, gives no walker at all, while
    // the player may yield a walker whose mover is null.
    if (!walker || !walker->mover) {
        Log::Error("{0}: nobody to walk", Name());
        onFinish.Call(flow);
        return;
    }
    const bool measures = returnPathLength && walker->record;
    // The length callback has to be in place before the request that leads to the path.
    if (measures) MeasurePath(*walker);
    const MovementComponent::StartPathResult result = Request(*walker, target, onFinish.Later(flow));
    if (!measures || result == MovementComponent::StartPathResult::Started) return;
    // No walk began, so the callback is taken off again; left on, it could record the length of a
    // later, unrelated walk.
    walker->mover->SetOnPathLengthReady({});
    if (result == MovementComponent::StartPathResult::AlreadyAtDestinationPoint) {
        // Zero replaces the length stored by an earlier walk. Other results that start nothing
        // leave the old value in place.
        walker->record->SetGameRes(MireConsts::LAST_GO_TO_PATH_LENGTH_KEY, 0);
    }
}

void Flow_GoTo::MeasurePath(const Walker& walker) {
    // Weak, so the waiting callback does not keep the record alive.
    const Weak<WgoData> record = walker.record;
    walker.mover->SetOnPathLengthReady({walker.record, [record](float length) {
                                            if (record)
                                                record->SetGameRes(MireConsts::LAST_GO_TO_PATH_LENGTH_KEY, length);
                                        }});
}

MovementComponent::StartPathResult Flow_GoTo::Request(const Walker& walker, const Ref<GDPointData>& target,
                                                      Callback<> onFinished) const {
    const std::string completionEvent = fireEventOnFinish.Value();
    if (navigation.Value() == MovementType::WorldZone) {
        // Uses the graph of the walker's own zone, or None without a zone. The target's scene is
        // not passed here, unlike in the general request below.
        const auto graph = walker.zone ? walker.zone->navigationGraph : MovementComponent::Graph::None;
        return walker.mover->StartPath(target->Position(), graph, walker.sceneId, speed.Value(), completionEvent,
                                       onFinished, MovementComponent::DestinationType::Position);
    }
    return walker.mover->StartPath(target->Position(), walker.sceneId, target->GameSceneDataId(), navigation.Value(),
                                   speed.Value(), completionEvent, onFinished, walker.seeker,
                                   MovementComponent::DestinationType::Position);
}

}  // namespace hollowmere
