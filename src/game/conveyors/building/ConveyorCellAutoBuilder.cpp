/*
 * Lays a conveyor cell at this object's position, in the scene the player is currently in, and
 * hands back its view.
 */
#include "game/conveyors/building/ConveyorCellAutoBuilder.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ConveyorCellAutoBuilder, Behaviour) { FIELD(rotationIndex); }

namespace {

constexpr const char* CELL_ID = "conveyor_cell";

}  // namespace

Ref<Wgo> ConveyorCellAutoBuilder::AutoBuildCell() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    Ref<Wgo> view;
    if (scene) {
        const Ref<ConveyorWgoData> cell =
            New<ConveyorWgoData>(ConveyorElementType::Cell, CELL_ID, GetTransform()->Position(), scene->Id());
        // The rotation is applied before the scene receives the record, so the cell is added
        // already turned.
        cell->ApplyWgoPartState("start", rotationIndex);
        view = scene->AddWgoData(cell, false);
    }
    // One message covers a missing player, a missing scene and a scene that gave no view.
    if (!view) Log::Error("Failed to build conveyor cell");
    return view;
}

}  // namespace hollowmere
