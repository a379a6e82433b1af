/*
 * Puts a nest into the world at a named point and moves small aged drops from the scenes into its
 * inventory. `TrySpawn` has to succeed first, as collecting and adding do nothing without a nest.
 * `CollectAgedDrops` goes through both drop lists of each scene, `CanCollect` sifts them, and
 * `TryMoveIntoNestAndRemove` takes a drop off its scene only once its item is empty.
 */
#include "game/items/drops/CrowNest.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere::CrowNest {

namespace {

constexpr char NEST_ID[] = "crow_nest";
constexpr char POINT_ID[] = "crow_nest_point";

Ref<Inventory> FindNestInventory() {
    const Ref<WgoData> nest = FindNest();
    return nest ? nest->GetInventory() : nullptr;
}

// Tells whether any was stored.
bool StoreAsMuchAsFits(const Ref<Item>& item, const Ref<Inventory>& store) {
    const int offered = item->Count();
    List<Ref<Item>> placed;
    // One add may store only a part, so it is repeated until the item is used up or the store
    // refuses. The loop relies on the add lowering the count of `item`.
    while (!item->IsEmpty() && store->AddItemToInventory(item, placed)) {
        // What stays on the ground keeps its unique id, by which its view is found.
        if (!item->IsEmpty() && !item->IsStackable()) placed.First()->SetUniqueId(SGuid::NewGuid());
    }
    // A part is enough: 5 offered with room for 3 leaves 2, and the answer is true.
    return item->Count() < offered;
}

}  // namespace

bool TrySpawn(const Ref<WorldData>& worldData) {
    if (!worldData || AlreadySpawned(worldData)) return false;

    std::string worldId;
    Vector3 position;
    Direction direction = Direction::Down;
    if (!TryFindPoint(worldId, position, direction)) {
        Log::Error("[CrowNest] GD point [{0}] was not found", POINT_ID);
        return false;
    }
    Ref<WgoData> nest;
    if (!worldData->AddWgoData(NEST_ID, position, worldId, "", nest)) {
        Log::Error("[CrowNest] Failed to spawn on scene [{0}]", worldId);
        return false;
    }
    nest->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(direction));
    Log::Message("[CrowNest] Spawned at [{0}] {1}", worldId, position);
    return true;
}

// Searches the lists of all scenes besides the world's own lookup, so that a second nest is not
// added. `worldData` must not be null here.
bool AlreadySpawned(const Ref<WorldData>& worldData) {
    if (worldData->GetWgoData(NEST_ID)) return true;
    const auto isNest = [](const Ref<WgoData>& object) { return object && object->id == NEST_ID; };
    return worldData->gameSceneDataList.Any([&](const auto& scene) { return scene->wgoDataList.Any(isNest); });
}

// The results are reset first, so a failed search leaves no old values behind. The first scene
// config that has the point wins.
bool TryFindPoint(std::string& worldId, Vector3& position, Direction& direction) {
    worldId.clear();
    position = {};
    direction = Direction::Down;
    for (const Ref<GameSceneConfig>& config : MainGame::Instance()->gameSceneConfigs) {
        const Ref<GDPointData> point =
            config->gdPointsData.Find([](const auto& each) { return each->Id() == POINT_ID; });
        if (!point) continue;
        // A point that names no scene belongs to the config that lists it. The world id also
        // serves as the sign of success below.
        worldId = point->GameSceneDataId().empty() ? config->Name() : point->GameSceneDataId();
        position = point->Position();
        direction = point->GetDirection();
        break;
    }
    return !worldId.empty();
}

// The world data is asked for only once a game with a save exists; before that there is no nest.
Ref<WgoData> FindNest() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->gameSave ? MainGame::GetWorldData()->GetWgoData(NEST_ID) : nullptr;
}

// True as soon as one piece is stored: with 10 asked and room for 4, the caller is not told of the
// other 6.
bool TryAddItem(std::string itemId, int count) {
    if (itemId.empty() || count < 1) return false;
    if (!GameBalance::Me()->GetDataOrNull<ItemDef>(itemId)) {
        Log::Error("[CrowNest] Unknown item [{0}]", itemId);
        return false;
    }
    const Ref<Inventory> store = FindNestInventory();
    if (!store) {
        Log::Error("[CrowNest] Nest is not spawned");
        return false;
    }
    return StoreAsMuchAsFits(New<Item>(std::move(itemId), count), store);
}

void CollectAgedDrops(const Ref<WorldData>& worldData, int day) {
    if (!worldData || day <= 0 || !FindNest()) return;
    for (const Ref<GameSceneData>& scene : worldData->gameSceneDataList) {
        CollectAgedFromList(scene, scene->droppedItems, day);
        CollectAgedFromList(scene, scene->queuedDrops, day);
    }
}

// The list is taken by value, since removing a drop from the scene during the loop would change
// the list being walked.
void CollectAgedFromList(const Ref<GameSceneData>& sceneData, List<Ref<DropData>> drops, int day) {
    drops.Reverse();
    for (const Ref<DropData>& drop : drops) {
        // True means that the drop was given today as its spawn day just now, so its waiting time
        // only begins.
        if (!drop || drop->EnsureSpawnDay()) continue;
        // A drop of day 3 stays on day 4 and is aged on day 5.
        const bool isAged = day - drop->SpawnedAtDay() >= DaysBeforeCollect;
        if (isAged && CanCollect(drop)) TryMoveIntoNestAndRemove(drop, sceneData);
    }
}

// Besides big drops and corpses, this leaves out resources, drops already being removed, and those
// with a running destroy timer or marked never to be destroyed.
bool CanCollect(const Ref<DropData>& drop) {
    if (!drop || drop->IsRemoving()) return false;
    const Ref<Item> item = drop->GetItem();
    if (!item || item->IsEmpty() || drop->IsResDrop()) return false;
    if (item->HasProperty<NeverAutoDestroyDropSerializedItemProperty>() || drop->AutoDestroyTimer() > 0) return false;
    return item->Definition() && drop->Size() == ItemSize::Small && !drop->IsCorpse();
}

bool TryMoveIntoNestAndRemove(const Ref<DropData>& drop, const Ref<GameSceneData>& sceneData) {
    const Ref<Inventory> store = FindNestInventory();
    if (!store || !drop || !drop->GetItem() || !StoreAsMuchAsFits(drop->GetItem(), store)) return false;
    if (!drop->GetItem()->IsEmpty()) {
        // The drop stays with a smaller count, which those who show it have to learn.
        drop->NotifyCountChanged();
        return false;
    }
    const Ref<GameSceneData> scene =
        sceneData ? sceneData : MainGame::GetWorldData()->GetGameSceneDataById(drop->WorldId());
    if (scene) scene->RemoveDrop(drop);
    return true;
}

}  // namespace hollowmere::CrowNest
