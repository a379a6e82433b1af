/*
 * Takes conveyor elements out of the world and empties the system's record of them. Clear goes
 * through the registered components from last to first, and RemoveFromLayout removes the owner of
 * each with its workbench extensions and the zombies tied to it. Clear then empties the lists and
 * the walk graph, and pauses the sounds.
 */
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorSoundSystem.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorPowerSourceComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// Taking the layout down, as a preset does before it lays out its own.

namespace {

constexpr const char* NOT_REMOVABLE_RES = "conveyor_build_is_not_removable";

}  // namespace

void ConveyorSystem::RemoveZombieFromWorld(const SGuid& zombieId) {
    if (const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData()) zombies->RemoveZombie(zombieId);
}

void ConveyorSystem::RemoveFromLayout(const Ref<ConveyorComponent>& component) {
    const Ref<ConveyorWgoData> owner = component->WgoData();
    const Ref<WorldData> world = CurrentWorldData();
    // An owner with a count above zero stays whole: its extensions, worker and docked zombies are
    // left alone too.
    if (!owner || !world || owner->GetGameResInt(NOT_REMOVABLE_RES) > 0) return;

    // Extensions go before the piece they are attached to, last one first. The snapshot keeps the
    // indices valid if a removal changes the owner's list.
    const List<SGuid> extensions = owner->AttachedWorkbenchExtensions().Snapshot();
    for (int i = extensions.Count() - 1; i >= 0; --i) world->RemoveWgoDataFromGameScene(extensions[i]);
    world->RemoveWgoDataFromGameScene(owner, true);

    if (const Ref<IWorker> worker = owner->Worker()) {
        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker);
        if (!zombie) return;
        RemoveZombieFromWorld(zombie->UniqueId());
    }
    // A power source can also have zombies at the dock points of its main part, apart from the
    // worker handled above.
    if (!Is<ConveyorPowerSourceComponent>(component)) return;
    const Ref<WgoPartData> mainPart = owner->MainWgoPartData();
    if (!mainPart) return;
    for (const Ref<DockPointData>& dock :
         mainPart->GetDockPoints(DockPointData::Availability::OnlyOccupied, DockPointData::Filter::OnlyZombie))
        RemoveZombieFromWorld(dock->OccupiedBy());
}

void ConveyorSystem::Clear() {
    const Ref<ConveyorSystemData> data = Data();
    if (!data) return;
    const List<Ref<ConveyorComponent>> components = data->conveyorComponents.Snapshot();
    {
        // The batch lives only inside these braces, so it ends after the last removal and before
        // the lists are emptied.
        const WorldZoneQualityBatch batch;
        for (int i = components.Count() - 1; i >= 0; --i) RemoveFromLayout(components[i]);
    }

    data->conveyorComponents.Clear();
    data->walkGraph.Clear();
    data->workbenchElements.Clear();
    data->splitterElements.Clear();
    data->zombieCraftActivities.Clear();
    data->graphStartElements.Clear();
    data->graphEndElements.Clear();
    if (const Ref<ConveyorSoundSystem> sounds = ConveyorSoundSystem::Registered()) sounds->PauseSounds();
}

}  // namespace hollowmere
