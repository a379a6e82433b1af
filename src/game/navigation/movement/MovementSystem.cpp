/*
 * Keeps the list of walking movers, which lives in the running game's save object, and steps those
 * movers on each update. Movers are added and removed through the static methods, which do nothing
 * when there is no game or save. After a load, RestoreMovingObjects fills the list again from the
 * world's objects.
 */
#include "game/navigation/movement/MovementSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementSystemData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(MovementSystemData, Object) { FIELD(movingObjects).Unsaved(); }

Ref<MovementSystemData> MovementSystem::GetMovementSystemData() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->movementSystemData : nullptr;
}

void MovementSystem::AddMovingObject(const Ref<MovementComponent>& movingObject) {
    // Adding is idempotent: a mover that joins twice still gets one step per update.
    if (const Ref<MovementSystemData> data = GetMovementSystemData()) data->movingObjects.AddUnique(movingObject);
}

void MovementSystem::RemoveMovingObject(const Ref<MovementComponent>& movingObject) {
    if (const Ref<MovementSystemData> data = GetMovementSystemData()) data->movingObjects.Remove(movingObject);
}

void MovementSystem::CustomUpdate(float deltaTime) {
    const Ref<MovementSystemData> data = GetMovementSystemData();
    if (!data) return;
    // A mover that arrives takes itself off the list at once; walking a copy keeps the next one from missing its
    // step. One that was stopped meanwhile is no longer moving and is passed over.
    for (const Ref<MovementComponent>& mover : data->movingObjects.Snapshot()) {
        // A paused mover is skipped but stays on the list, so it goes on without joining again.
        if (!mover->IsPaused() && mover->IsMoving() && mover->HasStep()) mover->Update(deltaTime);
    }
}

void MovementSystemData::RestoreMovingObjects(const Ref<WorldData>& worldData) {
    // Starting from an empty list drops movers of the previous world, even when no world is given.
    movingObjects = {};
    if (!worldData) return;
    for (const Ref<GameSceneData>& scene : worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgoData : scene->wgoDataList) {
            const Ref<MovementComponent> mover = wgoData ? wgoData->MovementComponentIfMade() : nullptr;
            if (mover && mover->IsMoving()) movingObjects.Add(mover);
        }
    }
}

}  // namespace hollowmere
