/*
 * Puts items into the world, takes them out again and ages what lies there. A drop request is
 * checked, then sprayed as tech points or cut into pieces. A piece for a scene that isn't loaded
 * is queued; otherwise it is poured into nearby stacks of the same item, and what is left becomes
 * a new drop. An update first runs the daily pass over aged drops, then the corpses' countdowns.
 * Scene data owns the drops, so loops that may remove some walk a snapshot, and a drop without a
 * view is handled through its data alone.
 */
#include "game/items/drops/DropSystem.h"

#include "engine/physics/Physics.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TechDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/CrowNest.h"
#include "game/items/drops/DropCollector.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/items/drops/TechPointDrop.h"
#include "game/items/drops/TechPointDropData.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/tooltips/Param.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

// Up to this many small items scatter one by one; more fall in stacks.
constexpr int MOST_SCATTERED_PIECES = 5;

// A snapshot, since acting on one element may remove it and others.
template <class T>
List<T> LastFirst(List<T> list) {
    list.Reverse();
    return list;
}

bool CheckWorldId(const std::string& worldId) {
    if (worldId.empty()) Log::Error("DropItem: worldId couldn't be empty");
    return !worldId.empty();
}

void ReportEmptyItem(const Item& item) {
    Log::Error("[{0}]: tried to drop an empty item. id:[{1}] count:[{2}]", "DropSystem", item.id, item.Count());
}

// The pieces' counts add up to the stack's. With a stackCount of 20, 45 small items give 20, 20
// and 5, while 4 give four pieces of 1. Items of another size are cut one by one whatever their
// number. DropItem has already made sure of a count of at least 1 and of a definition.
List<Ref<Item>> CutIntoDrops(const Ref<Item>& item) {
    const int count = item->Count();
    // The same object goes on, and with it the unique id by which a zombie is found from its lying
    // body.
    if (count == 1) return {item};

    const Ref<ItemDef> definition = item->Definition();
    int perDrop = 1;
    if (definition->itemSize == ItemSize::Small && count > MOST_SCATTERED_PIECES) {
        // Without a stack size the whole count falls as one drop. This also keeps the step above
        // 0, or the loop below would not end.
        perDrop = definition->stackCount > 0 ? definition->stackCount : count;
    }
    List<Ref<Item>> parts;
    for (int left = count; left > 0; left -= perDrop) parts.Add(New<Item>(item->id, std::min(left, perDrop)));
    return parts;
}

Ref<PlayerView> FindPlayerView() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->View() : nullptr;
}

// Leaves nothing if no loaded scene shows the corpse or no ground is hit at its position. The
// object stands at the ground hit, not at the corpse's own height.
void LeaveGrave(const Ref<DropData>& corpse) {
    const auto showsCorpse = [&](const Ref<GameScene>& scene) {
        return scene->GetDropView(corpse->GetItem()) != nullptr;
    };
    if (!GameSceneManager::Instance()->LoadedGameScenes().Any(showsCorpse)) return;
    RaycastHit ground;
    if (!SpecialPhysicsCastUtils::TryGetTopmostGroundHit(corpse->Position(), ground)) return;
    MainGame::GetWorldData()->AddWgoData(New<WgoData>("body_drop_grave_object", ground.point, corpse->WorldId()));
}

void RotAway(const Ref<DropData>& corpse, const Ref<GameSceneData>& scene) {
    // The grave comes first: it looks for the corpse's view, which the removal below releases.
    LeaveGrave(corpse);
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    player->SubRes("cur_bodies_count", 1);
    scene->RemoveDrop(corpse);

    const Ref<WorldZoneData> zone = player->CurrentWorldZoneData();
    if (zone && zone->id == "morgue") GUIElements::Instance()->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>());
}

// A timer of 0 or less means no countdown and is filtered out. With 0.01 s left, a step of 0.016 s
// gives -0.006, and the corpse goes in that same step.
void CountDownRot(const Ref<GameSceneData>& scene, float deltaTime) {
    const auto hasTimer = [](const Ref<DropData>& drop) { return drop && drop->AutoDestroyTimer() > 0; };
    for (const Ref<DropData>& drop : LastFirst(scene->droppedItems.FindAll(hasTimer))) {
        // A drop that is held back keeps its remaining time and goes on from there once the flag
        // clears.
        if (drop->IsRemoving() || drop->CanNotBeAutoDestroyed().ResultFlag()) continue;
        drop->SetAutoDestroyTimer(drop->AutoDestroyTimer() - deltaTime);
        if (drop->AutoDestroyTimer() <= 0) RotAway(drop, scene);
    }
}

// A drop with a view is sent flying to the target; one without is handed to the player's data at
// once. Null entries and drops already being removed are passed over, so the latter are not
// collected a second time.
void CollectGameResDropsFromList(const List<Ref<DropData>>& drops, const Ref<Transform>& target, float duration) {
    for (const Ref<DropData>& drop : LastFirst(drops)) {
        if (!drop || !drop->IsResDrop() || drop->IsRemoving()) continue;
        if (const Ref<DropView> view = DropSystem::FindDropView(drop)) {
            view->MoveToCollectorTimed(target, duration);
        } else {
            MainGame::GetPlayerData()->CollectResDrop(drop);
        }
    }
}

}  // namespace

Ref<WorldData> DropSystem::GetWorldData() const { return MainGame::GetWorldData(); }

bool DropSystem::DropItem(const Ref<Item>& droppableItem, std::string worldId, Vector3 position) {
    List<Ref<Item>> droppedItems;
    return DropItem(droppableItem, std::move(worldId), position, droppedItems);
}

// True means that the request was accepted, even if the pieces were queued or absorbed by
// neighbours. The item must not be null. The list is added to, not cleared, and stays as it was
// for tech points and refusals. A listed piece can end with a count of 0 when nearby stacks took
// it whole.
bool DropSystem::DropItem(const Ref<Item>& droppableItem, std::string worldId, Vector3 position,
                          List<Ref<Item>>& droppedItemsList) {
    if (!CheckWorldId(worldId)) return false;
    if (droppableItem->Count() < 1) {
        ReportEmptyItem(*droppableItem);
        return false;
    }
    Log::Message("DropItem: {0} {1}", droppableItem->id, droppableItem->Count());

    const Ref<ItemDef> definition = droppableItem->Definition();
    if (!definition || definition->isFuel) return false;
    if (definition->isTechPoint) return DropAsTechPoints(droppableItem, position);

    for (const Ref<Item>& part : CutIntoDrops(droppableItem)) {
        droppedItemsList.Add(part);
        DropItemInternal(part, worldId, position);
    }
    return true;
}

// The colour is read from the end of the id, so at most one count is above 0: three items whose id
// ends in tech_green give 0, 3, 0. An id with none of the endings adds up to 0 and is refused.
bool DropSystem::DropAsTechPoints(const Ref<Item>& item, Vector3 position) {
    const auto points = [&](std::string_view colour) { return item->id.ends_with(colour) ? item->Count() : 0; };
    const int red = points("tech_red");
    const int green = points("tech_green");
    const int blue = points("tech_blue");
    if (red + green + blue < 1) return false;
    DropTechPoints(position, red, green, blue);
    return true;
}

// Skips the cutting and the checks for fuel and tech points, and ignores bad input without a log
// entry. In a loaded scene a small stack may still be absorbed by its neighbours.
void DropSystem::DropItemAsDropView(const Ref<Item>& item, std::string worldId, Vector3 position) {
    if (item && item->Count() > 0 && !item->id.empty() && !worldId.empty()) DropItemInternal(item, worldId, position);
}

bool DropSystem::DropGameResAtom(const GameResAtom& atom, std::string worldId, Vector3 position) {
    return DropItem(Param::ItemFromAtom(atom), std::move(worldId), position);
}

void DropSystem::DropTechPoints(Vector3 position, int r, int g, int b) {
    TechPointsSpawner::CreateSpawner(position, r, g, b, 0);
}

void DropSystem::RemoveDrop(const Ref<DropData>& drop, std::string worldId) {
    if (CheckWorldId(worldId)) GetWorldData()->GetGameSceneDataById(worldId)->RemoveDrop(drop);
}

// A queued item is not compared with its neighbours; absorption is tried for loaded scenes alone.
void DropSystem::DropItemInternal(const Ref<Item>& item, const std::string& worldId, Vector3 position) {
    if (GetWorldData()->LoadedScenes().Contains(worldId)) {
        DropItemIntoWorld(item, worldId, position);
    } else {
        GetWorldData()->GetGameSceneDataById(worldId)->AddDropToQueue(item, position);
    }
}

void DropSystem::DropItemIntoWorld(const Ref<Item>& item, const std::string& worldId, Vector3 position) {
    if (item->Count() < 1 || item->id.empty()) {
        ReportEmptyItem(*item);
    } else if (!TryAbsorbIntoNearbySmallDrop(item, worldId, position)) {
        // The item may have shrunk by now: if neighbours took 7 of 10, the new drop holds the
        // other 3.
        GetWorldData()->GetGameSceneDataById(worldId)->AddDrop(item, position);
    }
}

// Fills one nearby stack after another and returns true once nothing is left. A partial pour
// returns false, with the item's count already lowered.
bool DropSystem::TryAbsorbIntoNearbySmallDrop(const Ref<Item>& item, const std::string& worldId, Vector3 position) {
    const Ref<ItemDef> definition = item->Definition();
    // An item linked to a world object is found by its own unique id, which would be lost inside
    // another stack.
    if (!definition || definition->itemSize != ItemSize::Small || definition->isLinkedToWgo) return false;
    const Ref<GameSceneData> scene = GetWorldData()->GetGameSceneDataById(worldId);
    if (!scene) return false;

    const auto isNearbyStack = [&](const Ref<DropData>& drop) {
        if (!drop || drop->IsRemoving() || drop->GetDropType() != DropType::Item || drop->Id() != item->id)
            return false;
        // Squares are compared, which spares a root, and height is left out. An offset of 0.5 by
        // 0.5 gives 0.5, within 0.5625; 0.6 by 0.6 gives 0.72 and is too far.
        const float squaredDistance = (drop->Position() - position).XZ().SqrMagnitude();
        return squaredDistance <= NearbySmallDropAbsorbRadius * NearbySmallDropAbsorbRadius;
    };
    for (const Ref<DropData>& drop : LastFirst(scene->droppedItems.FindAll(isNearbyStack))) {
        // Adding to the item itself raises no event on the drop, so its view learns of the new
        // count from this call.
        if (drop->GetItem()->TryAddItemPartial(item)) drop->NotifyCountChanged();
        if (item->Count() < 1) return true;
    }
    return false;
}

void DropSystem::CustomUpdate(float deltaTime) {
    CollectAgedDrops();
    // The list isn't narrowed to loaded scenes, so corpses rot where nobody sees them too.
    for (const Ref<GameSceneData>& scene : LastFirst(GetWorldData()->gameSceneDataList)) CountDownRot(scene, deltaTime);
}

void DropSystem::CollectAgedDrops() {
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->gameSave : nullptr;
    if (!save || !save->environmentData) return;
    // Another save starts its own count of days. Without the reset, one loaded on the same day
    // number would miss its pass.
    if (agedDropSave != save) {
        agedDropSave = save;
        lastAgedDropDay = -1;
    }
    const int today = save->environmentData->Day();
    // One pass for each change of day. Day 0 is left out, as a spawn day of 0 means unknown.
    if (today <= 0 || today == lastAgedDropDay) return;
    lastAgedDropDay = today;
    CrowNest::CollectAgedDrops(save->worldData, today);
}

void DropSystem::CollectAllGameResDropsToPlayer(float duration) {
    const Ref<Transform> target = GetPlayerDropCollectorTransform();
    if (!target) return;
    for (const Ref<GameSceneData>& scene : GetWorldData()->gameSceneDataList) {
        CollectGameResDropsFromList(scene->droppedItems, target, duration);
        CollectGameResDropsFromList(scene->queuedDrops, target, duration);
    }
    // Points still waiting in a spawner are put into the world first, so that the two calls below
    // find them.
    TechPointsSpawner::FlushPendingAsWorldDrops();
    TechPointDrop::CollectAllToPlayer(target, duration);
    CollectViewlessTechPointDrops();
}

void DropSystem::CollectViewlessTechPointDrops() {
    const Ref<PlayerView> player = FindPlayerView();
    const Vector3 start = player ? player->GetTransform()->Position() : Vector3();
    for (const Ref<GameSceneData>& scene : GetWorldData()->gameSceneDataList) {
        for (const Ref<TechPointDropData>& point : LastFirst(scene->techPointDrops)) {
            // Tracked points belong to CollectAllToPlayer, which has just run; taking them here as
            // well would count them twice.
            if (TechPointDrop::IsTracked(point)) continue;
            // The type serves as an index, so the order of FlyingReses must match that of the
            // point types.
            FlyingTechPoint::Drop(start, TechDef::FlyingReses[static_cast<int>(point->type)]);
            MireAudio::Play("tech_point_collect");
            scene->RemoveTechPointDrop(point);
        }
    }
}

Ref<Transform> DropSystem::GetPlayerDropCollectorTransform() {
    const Ref<PlayerView> player = FindPlayerView();
    if (!player) return {};
    // Inactive objects are searched too, so a switched-off collector still gives its transform.
    // Failing that, the player's own is the target.
    const Ref<DropSearcher> searcher = player->GetComponentInChildren<DropSearcher>(Inactive::Include);
    if (searcher && searcher->collectorObjectTransform) return searcher->collectorObjectTransform;
    return player->GetTransform();
}

// Scenes are asked by the drop's item, and the first loaded one that shows it decides. Null means
// that no loaded scene has a view for it.
Ref<DropView> DropSystem::FindDropView(const Ref<DropData>& drop) {
    if (!drop) return {};
    for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (Ref<DropView> view; scene->TryGetDropView(drop->GetItem(), view)) return view;
    }
    return {};
}

}  // namespace hollowmere
