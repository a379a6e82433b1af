#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropPoint.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/player/PlayerData.h"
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

}  // namespace

void WgoData::MakeDrop(Ref<Item> item) {
    const Vector3 landingPoint = GetDropPos(item);
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(Worker());
    if (zombie && TryHandToZombie(*zombie, item)) return;
    MainGame::Instance()->dropSystem->DropItem(item, worldId, landingPoint);
}

void WgoData::MakeDrop(List<Ref<Item>> items) {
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
            MakeDrop(item);
        }
    }
    if (red + green + blue < 1) return;

    const Vector3 landingPoint =
        DropPosTowardsPlayer(*this, DockPointData::Availability::OnlyNotOccupied, ItemSize::Small);
    MainGame::Instance()->dropSystem->DropTechPoints(landingPoint, red, green, blue);
}

Vector3 WgoData::GetDropPos(Ref<Item> item) const {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(uniqueId);
    if (!view) return position;
    if (const Ref<DropPoint> marker = view->GetDropPoint()) return marker->DropPos();
    return DropPosTowardsPlayer(*this, DockPointData::Availability::All, SizeOf(item));
}

// An object that has not been in sight yet has left its part's state open, and that state has no dock points; what is
// brought to it then lands at the dock point it will have, rather than in its middle, inside its body.
Vector3 WgoData::GetDeliveryPos(Ref<Item> item) const {
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(uniqueId)) {
        if (const Ref<DropPoint> marker = view->GetDropPoint()) return marker->DropPos();
    }
    if (!mainWgoPartData) return GetDropPos(item);
    const Ref<DockPointData> point =
        mainWgoPartData->GetNearestDockPointAsShown(this, MainGame::GetPlayerData()->Position());
    if (!point) return GetDropPos(item);
    return position + point->GetDropPos(SizeOf(item), DROP_OFFSET_RIGHT, DROP_OFFSET_FORWARD, DROP_OFFSET_BACK);
}

void WgoData::DoTechPointsReward(int r, int g, int b) {
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(Worker())) {
        zombie->DoTechPointsReward(this, r, g, b);
        return;
    }

    List<Ref<Item>> points;
    if (r > 0) points.Add(New<Item>(TECH_RED, r));
    if (g > 0) points.Add(New<Item>(TECH_GREEN, g));
    if (b > 0) points.Add(New<Item>(TECH_BLUE, b));
    MakeDrop(points);
}

void WgoData::DropStoredTechPoints(Ref<ZombieWgoData> recipientOverride) {
    const int red = GetGameResInt(TECH_RED);
    const int green = GetGameResInt(TECH_GREEN);
    const int blue = GetGameResInt(TECH_BLUE);
    if (recipientOverride) {
        recipientOverride->DoTechPointsReward(this, red, green, blue);
    } else {
        DoTechPointsReward(red, green, blue);
    }

    for (const char* colour : {TECH_RED, TECH_GREEN, TECH_BLUE}) SetGameRes(colour, 0);
}

void WgoData::DropHappiness() {
    TechPointsSpawner::CreateSpawner(position, 0, 0, 0, GetGameResInt("happiness"));
    SetGameRes("happiness", 0);
}

}  // namespace hollowmere
