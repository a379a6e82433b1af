#include "game/world/data/WgoDataDrops.h"

#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropPoint.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// From the dock point, so that the item does not land on the worker.
constexpr float DROP_OFFSET_RIGHT = 0.3f;
constexpr float DROP_OFFSET_FORWARD = 0.4f;
constexpr float DROP_OFFSET_BACK = 0.5f;
// How far in front of an object (towards the keeper's view, south) a delivery is judged to come from.
constexpr float DELIVERY_FROM_THE_FRONT = 5.0f;

Vector3 DropPosTowardsPlayer(const WgoData& wgoData, DockPointData::Availability availability, ItemSize size) {
    const Ref<DockPointData> point =
        wgoData.GetNearestDockPointData(MainGame::GetPlayerData()->Position(), availability);
    if (!point) return wgoData.Position();
    return wgoData.Position() + point->GetDropPos(size, DROP_OFFSET_RIGHT, DROP_OFFSET_FORWARD, DROP_OFFSET_BACK);
}

ItemSize SizeOf(const Ref<Item>& item) {
    const Ref<ItemDef> itemDef = item->Definition();
    return itemDef ? itemDef->itemSize : ItemSize::Small;
}

bool TryHandToZombie(ZombieWgoData& zombie, const Ref<Item>& item) {
    switch (zombie.GetZombieType()) {
        case ZombieType::Quarryman: return false;
        case ZombieType::Gardener:
            if (!zombie.GardenerCanCarry(item)) return false;
            zombie.GardenerCargo()->AddItemToInventory(item);
            return true;
        default:
            if (item->Definition()->itemGroupIds.Contains("town_box")) return false;
            zombie.CrafterAddCraftDrop(item);
            return true;
    }
}

bool IsWorkedByTheKeeper(const WgoData& wgoData) {
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    const Ref<PlayerWorkComponent> work = keeper ? keeper->GetPlayerWorkComponent() : nullptr;
    const Ref<Wgo> worked = work ? work->GetWgo() : nullptr;
    return worked && worked->Data().Get() == &wgoData;
}

// What the keeper's own work brings out would fly to his pockets; with no room there it stays where it landed, and
// he is told why rather than left to wonder where it went.
void TellTheKeeperIfItCannotCome(const WgoData& wgoData, const Ref<Item>& item) {
    if (!IsWorkedByTheKeeper(wgoData)) return;
    if (MainGame::GetPlayerData()->inventory->CanAddItemToInventory(item)) return;
    if (const Ref<UINotificator> notificator = UINotificator::Instance()) notificator->HandleInventoryFull();
}

}  // namespace

void WgoData::MakeDrop(Ref<Item> item) {
    const Vector3 landingPoint = WgoDrops::GetDropPos(*this, item);
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(Worker());
    if (zombie && TryHandToZombie(*zombie, item)) return;
    TellTheKeeperIfItCannotCome(*this, item);
    MainGame::Instance()->dropSystem->DropItem(item, worldId, landingPoint);
}

namespace WgoDrops {

void MakeDrop(WgoData& wgoData, List<Ref<Item>> items) {
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const Ref<Item>& item : items) {
        if (item->id.ends_with("tech_red")) {
            red += item->Count();
        } else if (item->id.ends_with("tech_green")) {
            green += item->Count();
        } else if (item->id.ends_with("tech_blue")) {
            blue += item->Count();
        } else {
            wgoData.MakeDrop(item);
        }
    }
    if (red + green + blue < 1) return;

    const Vector3 landingPoint =
        DropPosTowardsPlayer(wgoData, DockPointData::Availability::OnlyNotOccupied, ItemSize::Small);
    MainGame::Instance()->dropSystem->DropTechPoints(landingPoint, red, green, blue);
}

Vector3 GetDropPos(const WgoData& wgoData, Ref<Item> item) {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(wgoData.UniqueId());
    if (!view) return wgoData.Position();
    if (const Ref<DropPoint> marker = view->GetDropPoint()) return marker->DropPos();
    return DropPosTowardsPlayer(wgoData, DockPointData::Availability::All, SizeOf(item));
}

// What is brought to an object is brought up to its front, the side it shows the keeper: it lands at the dock point
// there, wherever the keeper happens to be, and not at one behind it that only he walks round to. An object that has
// not been in sight yet has left its part's state open, and that state has no dock points; what is brought to it then
// lands at the dock point it will have, rather than in its middle, inside its body.
Vector3 GetDeliveryPos(const WgoData& wgoData, Ref<Item> item) {
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(wgoData.UniqueId())) {
        if (const Ref<DropPoint> marker = view->GetDropPoint()) return marker->DropPos();
    }
    const Ref<WgoPartData> mainPart = wgoData.MainWgoPartData();
    if (!mainPart) return GetDropPos(wgoData, item);
    const Vector3 beforeItsFront = wgoData.Position() + Vector3(0, 0, -DELIVERY_FROM_THE_FRONT);
    const Ref<DockPointData> point = mainPart->GetNearestDockPointAsShown(&wgoData, beforeItsFront);
    if (!point) return GetDropPos(wgoData, item);
    return wgoData.Position() +
           point->GetDropPos(SizeOf(item), DROP_OFFSET_RIGHT, DROP_OFFSET_FORWARD, DROP_OFFSET_BACK);
}

void DoTechPointsReward(WgoData& wgoData, int r, int g, int b) {
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(wgoData.Worker())) {
        zombie->DoTechPointsReward(&wgoData, r, g, b);
        return;
    }

    List<Ref<Item>> points;
    if (r > 0) points.Add(New<Item>(TECH_RED, r));
    if (g > 0) points.Add(New<Item>(TECH_GREEN, g));
    if (b > 0) points.Add(New<Item>(TECH_BLUE, b));
    MakeDrop(wgoData, points);
}

void DropStoredTechPoints(WgoData& wgoData, Ref<ZombieWgoData> recipientOverride) {
    const int red = wgoData.GetGameResInt(TECH_RED);
    const int green = wgoData.GetGameResInt(TECH_GREEN);
    const int blue = wgoData.GetGameResInt(TECH_BLUE);
    if (recipientOverride) {
        recipientOverride->DoTechPointsReward(&wgoData, red, green, blue);
    } else {
        DoTechPointsReward(wgoData, red, green, blue);
    }

    for (const char* colour : {TECH_RED, TECH_GREEN, TECH_BLUE}) wgoData.SetGameRes(colour, 0);
}

void DropHappiness(WgoData& wgoData) {
    TechPointsSpawner::CreateSpawner(wgoData.Position(), 0, 0, 0, wgoData.GetGameResInt("happiness"));
    wgoData.SetGameRes("happiness", 0);
}

}  // namespace WgoDrops
}  // namespace hollowmere
