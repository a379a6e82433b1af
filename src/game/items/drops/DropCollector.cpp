/*
 * Two triggers bring drops to the player: the wide one sends a drop flying to the collector's
 * transform, the small one hands a drop that touches it to the player's data. Both find the view
 * through the linker on the touched collider and ask `CanCollectDrop`. Staying counts like
 * entering, so a refused drop is tried again while in reach.
 */
#include "game/items/drops/DropCollector.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropPoint.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/TriggerColliderComponentLinker.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

namespace {

Ref<DropView> LinkedView(const Ref<Collider>& collider) {
    const auto linker = collider->GetComponent<TriggerColliderComponentLinker>();
    return linker ? As<DropView>(linker->component) : nullptr;
}

}  // namespace

REFLECT(DropPoint, Behaviour) {}
REFLECT(DropCollector, Behaviour) {}
REFLECT(DropSearcher, Behaviour) { FIELD(collectorObjectTransform); }

// What lies in a networked game's world is the host's: a guest's keeper leaves it there for the host.
bool DropCollector::CanCollectDrop(const Ref<DropView>& view) {
    if (!view || !view->Data() || view->IsDespawning() || NetworkedWorld::IsGuest()) return false;
    if (view->IsCollectDelayed() || view->IsTimedCollecting() || view->IsAutoCollectBlocked()) return false;
    const Ref<DropData> drop = view->Data();
    return !drop->IsRemoving() && drop->GetDropType() == DropType::Item && drop->Size() != ItemSize::Big;
}

void DropCollector::TryCollectDrop(const Ref<DropView>& view) {
    if (CanCollectDrop(view)) MainGame::GetPlayerData()->CollectDrop(view);
}

void DropCollector::OnTriggerEnter(const Ref<Collider>& other) { TryCollectDrop(LinkedView(other)); }

void DropSearcher::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<DropView> view = LinkedView(other);
    if (!view || !view->Data()) return;

    // Room for one piece is enough, so a stack that would fit only in part is drawn in too.
    const bool hasRoom = MainGame::GetPlayerData()->inventory->CanAddItemToInventory(view->Data()->Id(), 1);
    // Must come before the check below, which refuses a blocked drop.
    if (hasRoom && view->IsAutoCollectBlocked()) view->UnblockAutoCollect();
    // Resource drops are drawn in whether or not the inventory has room.
    if (DropCollector::CanCollectDrop(view) && (hasRoom || view->Data()->IsResDrop())) {
        view->TryMoveToCollector(collectorObjectTransform);
    }
}

}  // namespace hollowmere
