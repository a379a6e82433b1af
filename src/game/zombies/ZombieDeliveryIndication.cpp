#include "game/zombies/ZombieDeliveryIndication.h"

#include "game/crafting/CraftComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

bool IsWorkedByZombies(const Ref<WgoData>& member) {
    const Ref<ZombieWgoData> worker = As<ZombieWgoData>(member->Worker());
    if (worker && worker->GetZombieType() == ZombieType::Crafter) return true;
    const Ref<CraftComponent> craft = member->GetCraftComponent();
    return craft && craft->IsServicedByZombieOperator();
}

}  // namespace

void ZombieDeliveryIndication::RedrawCrafterWorkbenchesInZone(const Ref<WorldZoneData>& zone) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!zone || !world) return;
    for (const SGuid memberId : zone->wgoDataList) {
        const Ref<WgoData> member = world->GetWgoData(memberId);
        if (!member || !IsWorkedByZombies(member)) continue;
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(memberId)) view->DrawWidgets();
    }
}

}  // namespace hollowmere
