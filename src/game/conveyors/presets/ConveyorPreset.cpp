/*
 * Saves the conveyor layout of the current world as a named preset and rebuilds a layout from one.
 * Saving walks the conveyor components and gathers their records, workers and workbench extensions
 * into a ConveyorPreset, which ConveyorSaveSystem writes out. Loading hands ConveyorSaveSystem a
 * callback that pauses the conveyors, locks reconstruction, clears the old layout and calls
 * ApplyPreset. ApplyPreset adds the zombies first, then the conveyor elements and their
 * extensions, and finally prepares the station workers once more before it opens the lock.
 */
#include "game/conveyors/presets/ConveyorPreset.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorPowerSourceComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorPreset, Object) {
    FIELD(presetName);
    FIELD(wgoData);
    // The two groups of zombies are kept apart because ApplyPreset prepares the station workers a
    // second time, but not those on the power sources.
    FIELD(workers);
    FIELD(carouselWorkers);
    FIELD(extensions);
}

namespace {

Ref<ZombieSystemData> Zombies() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->zombieSystemData : nullptr;
}

// The zombies that stand on the docks of a power source and keep it turning.
void AddCarouselWorkers(const Ref<ConveyorPreset>& preset, const Ref<ConveyorWgoData>& powerSource) {
    const Ref<WgoPartData> mainPart = powerSource->MainWgoPartData();
    const Ref<ZombieSystemData> zombies = Zombies();
    if (!mainPart || !zombies) return;
    for (const Ref<DockPointData>& dock :
         mainPart->GetDockPoints(DockPointData::Availability::OnlyOccupied, DockPointData::Filter::OnlyZombie)) {
        // A dock whose occupant has no zombie record is passed over.
        if (const Ref<ZombieWgoData> zombie = zombies->GetZombie(dock->OccupiedBy()))
            preset->carouselWorkers.Add(zombie);
    }
}

void AddToWorld(const Ref<WgoData>& record) {
    // The record is prepared before the world receives it. CurrentWorldData() is used unchecked,
    // as ApplyPreset has already tested it.
    record->PrepareForGame();
    CurrentWorldData()->AddWgoData(record, true);
}

}  // namespace

// Writing

bool ConveyorPreset::SaveLayoutToPreset(std::string presetName) {
    const Ref<ConveyorSystemData> data = ConveyorSystem::Data();
    const Ref<WorldData> world = CurrentWorldData();
    if (!data || !world) return false;

    const Ref<ConveyorPreset> preset = New<ConveyorPreset>();
    // Copied here, because the name itself is moved away in the call that saves the preset.
    preset->presetName = presetName;
    for (const Ref<ConveyorComponent>& component : data->conveyorComponents) {
        const Ref<ConveyorWgoData> element = component->WgoData();
        if (!element) continue;
        preset->wgoData.Add(element);
        if (const Ref<ZombieWgoData> worker = As<ZombieWgoData>(element->Worker())) preset->workers.Add(worker);
        // Power sources hold their zombies on docks, which Worker() does not list, so these are
        // gathered separately.
        if (Is<ConveyorPowerSourceComponent>(component)) AddCarouselWorkers(preset, element);
        for (const SGuid& extensionId : element->AttachedWorkbenchExtensions()) {
            // Extensions are attached by id; an id the world no longer knows is left out of the
            // preset.
            if (const Ref<WgoData> extension = world->GetWgoData(extensionId)) preset->extensions.Add(extension);
        }
    }
    const std::string folder = Application::DataFolder() + CONVEYOR_PRESETS_LOCAL_DIRECTORY;
    return ConveyorSaveSystem::SaveConveyorPreset(preset, folder, std::move(presetName));
}

// Reading. The layout in the world is only taken down once the preset has been read whole.

void ConveyorPreset::LoadPreset(std::string presetName) {
    const ConveyorSaveSystem::Loaded replaceLayout{Unowned, [](Ref<ConveyorPreset> preset) {
                                                       // A failed read arrives as a null preset and returns
                                                       // before the pause and the Clear, so the present
                                                       // layout stays as it was. The callback captures
                                                       // nothing and looks up the conveyor system when it
                                                       // runs, so it does not depend on LoadPreset still
                                                       // being active.
                                                       if (!preset) return;
                                                       const Ref<ConveyorSystem> conveyors =
                                                           MainGame::Instance()->conveyorSystem;
                                                       conveyors->SetIsPaused(true);
                                                       conveyors->isReconstructLocked = true;
                                                       conveyors->Clear();
                                                       ApplyPreset(preset);
                                                   }};
    ConveyorSaveSystem::LoadConveyorPreset(CONVEYOR_PRESETS_ADDRESSABLES_FOLDER, std::move(presetName), replaceLayout);
}

void ConveyorPreset::ApplyPreset(const Ref<ConveyorPreset>& preset) {
    const Ref<ConveyorSystemData> data = ConveyorSystem::Data();
    if (!preset || !data || !CurrentWorldData()) return;

    // Lives until the function returns, so all the additions below fall within one batch.
    const WorldZoneQualityBatch batch;
    const Ref<ZombieSystemData> zombies = Zombies();
    // Pointers to the two lists let one loop serve both without copying them.
    for (const List<Ref<ZombieWgoData>>* group : {&preset->workers, &preset->carouselWorkers}) {
        for (const Ref<ZombieWgoData>& zombie : *group) {
            // The zombie system learns of the zombie before the world does; without that system
            // the zombie is still added to the world.
            if (zombies) zombies->AddPlacedZombie(zombie);
            AddToWorld(zombie);
        }
    }
    for (const Ref<ConveyorWgoData>& element : preset->wgoData) {
        // The components go back into the list that SaveLayoutToPreset walks, so a loaded layout
        // can be saved again.
        if (const Ref<ConveyorComponent> component = element->GetConveyorComponent())
            data->conveyorComponents.Add(component);
        AddToWorld(element);
    }
    for (const Ref<WgoData>& extension : preset->extensions) AddToWorld(extension);
    // The workers find their stations now that these exist.
    for (const Ref<ZombieWgoData>& zombie : preset->workers) zombie->PrepareForGame();

    // Released last, so reconstruction stays locked while the layout is only partly in the world.
    MainGame::Instance()->conveyorSystem->isReconstructLocked = false;
}

}  // namespace hollowmere
