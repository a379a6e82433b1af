// Nodes that make zombies and body drops, run the scripted conveyor workshop, and load the cargo lift.

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PorterStationDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// Turns body ids into zombie records and binds a record to a conveyor bench, where a craft can be
// queued for it. The nodes register their ports first and read the inputs only when an action
// fires, so a value can differ from one run to the next. Both zombie makers share the helpers
// below, which pass a missing body on as null instead of stopping the script. The workshop nodes
// work on world records rather than views, so they also reach objects in scenes that are not on
// screen. Most inputs are checked, and a missing one ends the action quietly.
constexpr const char* SCRIPTED_ZOMBIE_ID = "zombie";
constexpr const char* SCRIPTED_ZOMBIE_COLLAR = "collar_bronze";

// An id without a definition gives null here, and `CreateStoredZombie` passes that null on, so
// callers need only one test at the end. Each call generates an item of its own.
Ref<Item> BodyItemOf(const std::string& bodyId) {
    const Ref<BodyDef> body = GameBalance::Me()->GetData<BodyDef>(bodyId);
    return body ? body->GenerateItem() : nullptr;
}

// A stored zombie of the body at the place: neither placed in the world nor dropped.
Ref<ZombieWgoData> CreateStoredZombie(const Ref<Item>& body, Vector3 at, std::string sceneId) {
    if (!body) return nullptr;
    // `sceneId` is a by-value copy, so moving from it leaves the caller's string intact;
    // `Flow_DropZombie` still needs its own for the drop afterwards.
    return MainGame::GetZombieSystemData()->CreateZombieDrop(SCRIPTED_ZOMBIE_ID, at.x, at.y, at.z, std::move(sceneId),
                                                             body, SCRIPTED_ZOMBIE_COLLAR, true);
}

}  // namespace

// Zombies

class Flow_CreateZombieWgoData final : public HMCustomFlowNode {
    REFLECTED(Flow_CreateZombieWgoData);

    void RegisterPorts() override {
        AddAction([this] { Create(); });
        bodyId = AddValueInput<std::string>("Id");
        worldId = AddValueInput<std::string>("WorldId");
        // Reads the field each time the output is asked for. It is null until the action has run,
        // null again after a run whose body id was unknown, and replaced by each later run.
        AddValueOutput("ZombieData", [this] { return spawnedData; });
    }

    void Create() {
        // The type is written with its namespace because plain `PlayerData` names the accessor
        // called on the right.
        const Ref<hollowmere::PlayerData> player = PlayerData();
        std::string sceneId = worldId.Value();
        // An empty `WorldId` falls back to the scene the player is in. The coordinates are the
        // player's in either case, even when the port names another scene.
        if (sceneId.empty()) sceneId = player->currentGameSceneId;
        spawnedData = CreateStoredZombie(BodyItemOf(bodyId.Value()), player->Position(), sceneId);
    }

    ValueInput<std::string> bodyId;
    ValueInput<std::string> worldId;
    Ref<ZombieWgoData> spawnedData;
};
REFLECT(Flow_CreateZombieWgoData, HMCustomFlowNode) {}

class Flow_DropZombie final : public HMCustomFlowNode {
    REFLECTED(Flow_DropZombie);

public:
    enum class DropTargetType { Player = 0, Wgo = 1, GDPoint = 2 };

private:
    // Only the port that fits the chosen target is registered, so `dropTargetType` must have its
    // value before this runs. With `Player` neither place port exists, and `TryGetPlace` does not
    // touch their fields.
    void RegisterPorts() override {
        AddAction([this] { Drop(); });
        bodyId = AddValueInput<std::string>("bodyId");
        if (dropTargetType == DropTargetType::GDPoint) gdPoint = AddValueInput<Ref<GDPointData>>("gdPointDataDropOn");
        if (dropTargetType == DropTargetType::Wgo) wgoData = AddValueInput<Ref<WgoData>>("wgoDataDropOn");
    }

    // Fills both outputs together and returns true, or returns false when the chosen input gives
    // no value. The scene comes from the same source as the position, so the two belong together.
    bool TryGetPlace(Vector3& at, std::string& sceneId) const {
        switch (dropTargetType) {
            case DropTargetType::GDPoint: {
                Ref<GDPointData> point;
                if (!TryGetParamValue(gdPoint, point)) return false;
                at = point->Position();
                sceneId = point->GameSceneDataId();
                return true;
            }
            case DropTargetType::Wgo: {
                Ref<WgoData> record;
                if (!TryGetParamValue(wgoData, record)) return false;
                at = record->Position();
                sceneId = record->WorldId();
                return true;
            }
            case DropTargetType::Player: {
                const Ref<hollowmere::PlayerData> player = PlayerData();
                const Vector2 facing = player->GetDirection();
                // Steps one facing vector ahead on the ground plane: the 2D y becomes the world z
                // and the height stays. A player at (10, 0, 5) facing (0, -1) drops the zombie at
                // (10, 0, 4).
                at = player->Position() + Vector3(facing.x, 0, facing.y);
                sceneId = player->currentGameSceneId;
                return true;
            }
        }
        return false;
    }

    // The zombie lies in the world as its body, whose unique id is the zombie's.
    void Drop() const {
        Vector3 at;
        std::string sceneId;
        if (!TryGetPlace(at, sceneId)) return;
        const Ref<Item> body = BodyItemOf(bodyId.Value());
        if (!CreateStoredZombie(body, at, sceneId)) return;
        // The very item given to the zombie is dropped. Generating a second one would break the
        // tie between the zombie and the body on the ground.
        MainGame::Instance()->dropSystem->DropItem(body, sceneId, at);
    }

    // Reflected, so it is set on the node itself and not through a port; scripts that leave it
    // alone need a `wgoDataDropOn` input.
    DropTargetType dropTargetType = DropTargetType::Wgo;
    ValueInput<std::string> bodyId;
    ValueInput<Ref<GDPointData>> gdPoint;
    ValueInput<Ref<WgoData>> wgoData;
};
REFLECT_ENUM(Flow_DropZombie::DropTargetType);
REFLECT(Flow_DropZombie, HMCustomFlowNode) { FIELD(dropTargetType); }

// The scripted workshop

class Flow_AttachZombieToConveyorWorkbench final : public HMCustomFlowNode {
    REFLECTED(Flow_AttachZombieToConveyorWorkbench);

    void RegisterPorts() override {
        AddAction([this] {
            const Ref<ZombieWgoData> zombie = zombieData.Value();
            const Ref<WgoData> workbench = workbenchData.Value();
            // Both records are needed. The bench is passed by its unique id, while the zombie
            // brings its own item along.
            if (zombie && workbench)
                zombie->AttachToConveyorCraftWgoData(workbench->UniqueId(), zombie->zombieItem, {});
        });
        zombieData = AddValueInput<Ref<ZombieWgoData>>("ZombieData");
        workbenchData = AddValueInput<Ref<WgoData>>("ConveyorWorkbenchData");
    }

    ValueInput<Ref<ZombieWgoData>> zombieData;
    ValueInput<Ref<WgoData>> workbenchData;
};
REFLECT(Flow_AttachZombieToConveyorWorkbench, HMCustomFlowNode) {}

// The scripted zombie leaves the game altogether.
class Flow_UnAttachZombieFromConveyorWorkbench final : public HMCustomFlowNode {
    REFLECTED(Flow_UnAttachZombieFromConveyorWorkbench);

    void RegisterPorts() override {
        AddAction([this] {
            const Ref<WgoData> workbench = workbenchData.Value();
            // The zombie is found through the bench, so the script need not keep hold of it. A
            // missing bench, an empty one and a worker of another kind all end as null and leave
            // everything as it was.
            const Ref<ZombieWgoData> zombie = workbench ? As<ZombieWgoData>(workbench->Worker()) : nullptr;
            if (!zombie) return;
            // Detaching comes before removal, so the tie to the bench is undone while the zombie
            // system still has the record.
            zombie->UnAttachFromWgoData(false);
            MainGame::GetZombieSystemData()->RemoveZombie(zombie->UniqueId());
        });
        workbenchData = AddValueInput<Ref<WgoData>>("ConveyorWorkbenchData");
    }

    ValueInput<Ref<WgoData>> workbenchData;
};
REFLECT(Flow_UnAttachZombieFromConveyorWorkbench, HMCustomFlowNode) {}

class Flow_StartCraftAtConveyorWorkbench final : public HMCustomFlowNode {
    REFLECTED(Flow_StartCraftAtConveyorWorkbench);

    void RegisterPorts() override {
        AddAction([this] { Queue(); });
        workbenchData = AddValueInput<Ref<WgoData>>("ConeyorWorkbenchData");  // so spelled in the scripts
        craftId = AddValueInput<std::string>("CraftId");
    }

    // Adds the craft to the bench's queue and does no more; when it begins is up to the craft
    // component. An unknown craft id, a missing bench or a bench without a craft component queues
    // nothing.
    void Queue() const {
        const Ref<WgoData> workbench = workbenchData.Value();
        const std::string id = craftId.Value();
        const Ref<CraftDefBase> craft = GameBalance::GetCraftDefBase(id);
        const Ref<CraftComponent> component = workbench ? workbench->GetCraftComponent() : nullptr;
        if (!craft || !component) return;
        const Ref<CraftParamsData> params =
            New<CraftParamsData>(id, workbench, CraftParamsData::CraftParamsType::Common, -1);
        component->AddToQueue(New<CraftElement>(craft, params));
    }

    ValueInput<Ref<WgoData>> workbenchData;
    ValueInput<std::string> craftId;
};
REFLECT(Flow_StartCraftAtConveyorWorkbench, HMCustomFlowNode) {}

class Flow_DisableWorkshopConveyors final : public HMCustomFlowNode {
    REFLECTED(Flow_DisableWorkshopConveyors);

public:
    // Compared with a record's `id`, which many cells can share, whereas the three tags below each
    // look up a single record.
    static constexpr const char* CONVEYOR_CELL_ID = "conveyor_cell";
    static constexpr const char* WORKSHOP_CHEST_INPUT_CUSTOM_TAG = "conveyor_chest_workshop_input";
    static constexpr const char* WORKSHOP_CHEST_OUTPUT_CUSTOM_TAG = "conveyor_chest_workshop_output";
    static constexpr const char* WORKSHOP_WORKBENCH_CUSTOM_TAG = "conveyor_workbench_workshop";

private:
    void RegisterPorts() override {
        AddAction([this] { HideWorkshop(); });
    }

    // The cells outside the conveyor zones, then the workshop's chests and bench.
    void HideWorkshop() const {
        const Ref<hollowmere::WorldData> world = WorldData();
        for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
            // Goes through a snapshot of the list, so the loop does not hang on what hiding a
            // record may do to the live one. Empty entries are skipped.
            for (const Ref<WgoData>& record : scene->wgoDataList.Snapshot()) {
                if (!record || record->id != CONVEYOR_CELL_ID) continue;
                const Ref<WorldZoneData> zone = record->GetWorldZoneData();
                // A cell in no zone counts as outside and is hidden too. Only a cell whose zone id
                // is exactly `conveyor` stays visible.
                if (!zone || zone->id != "conveyor") record->SetIsHidden(true);
            }
        }
        for (const char* tag :
             {WORKSHOP_CHEST_INPUT_CUSTOM_TAG, WORKSHOP_CHEST_OUTPUT_CUSTOM_TAG, WORKSHOP_WORKBENCH_CUSTOM_TAG}) {
            // A tag that finds nothing is passed over, so one absent chest does not keep the
            // others from being hidden.
            if (const Ref<WgoData> record = world->GetWgoDataByCustomTag(tag)) record->SetIsHidden(true);
        }
    }
};
REFLECT(Flow_DisableWorkshopConveyors, HMCustomFlowNode) {}

class Flow_SetConveyorSystemPauseState final : public HMCustomFlowNode {
    REFLECTED(Flow_SetConveyorSystemPauseState);

    void RegisterPorts() override {
        // One node both pauses and resumes: true stops the system and false lets it run again.
        AddAction([this] { MainGame::Instance()->conveyorSystem->SetIsPaused(isPaused.Value()); });
        isPaused = AddValueInput<bool>("IsPaused");
    }

    ValueInput<bool> isPaused;
};
REFLECT(Flow_SetConveyorSystemPauseState, HMCustomFlowNode) {}

// A piece that a script placed joins its neighbours as a built one would, or the conveyor system when unseen.
class Flow_TryAddToConveyorSystem final : public HMCustomFlowNode {
    REFLECTED(Flow_TryAddToConveyorSystem);

    void RegisterPorts() override {
        AddAction([this] { HookUp(); });
        wgoData = AddValueInput<Ref<WgoData>>("wgoData");
    }

    // The view decides the path. With one, the build pointer makes the connections from it;
    // without one, only the record's conveyor component can be registered.
    void HookUp() const {
        const Ref<WgoData> record = wgoData.Value();
        if (!record) return;
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId())) {
            // Returning here keeps a piece with a view from also being added directly below.
            return ConveyorBuildPointer::TryMakeConnectionsOutsideBuildSystem(view);
        }
        // A record that is not a conveyor piece fails the cast and is ignored.
        if (const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(record))
            MainGame::Instance()->conveyorSystem->AddConveyorObject(conveyor->GetConveyorComponent());
    }

    ValueInput<Ref<WgoData>> wgoData;
};
REFLECT(Flow_TryAddToConveyorSystem, HMCustomFlowNode) {}

}  // namespace hollowmere
