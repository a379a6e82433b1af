/*
 * Lets the player take a zombie out of the world or open its window. Interact frees the zombie
 * from its host or its fighter role, then from its dock point, and hands it to the zombie system
 * to be stored for the player; Interact2 only opens the worker window. Interact itself tests just
 * that the zombie exists, so HasInteraction has to be asked first for the work point and the free
 * shoulders.
 */
#include "game/zombies/ZombieInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// Compared with the whole id of the host, so a host under a new id must be added here to be
// treated as a work point.
constexpr std::string_view WORK_POINT_HOSTS[] = {"sawmill_wood_crafter", "mine_ore_coal_crafter"};

}  // namespace

REFLECT(ZombieInteractionHandler, WGOInteractionHandlerBase) {}

Ref<ZombieWgoData> ZombieInteractionHandler::Zombie() const { return As<ZombieWgoData>(Data()); }

bool ZombieInteractionHandler::IsTakenThroughWorkPoint() const {
    const Ref<ZombieWgoData> zombie = Zombie();
    const Ref<WgoData> host = zombie ? zombie->AttachedWgoData() : nullptr;
    // A zombie attached to nothing can be taken directly.
    if (!host) return false;
    return std::ranges::find(WORK_POINT_HOSTS, std::string_view(host->id)) != std::end(WORK_POINT_HOSTS);
}

bool ZombieInteractionHandler::HasFreeShoulders() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without player data there is no room either, so the take is not offered.
    return player && player->HasFreeOverheadSlot();
}

bool ZombieInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    return !IsTakenThroughWorkPoint() && HasFreeShoulders();
}

std::string ZombieInteractionHandler::CarriedZombieRefusal() {
    const Ref<ZombieWgoData> zombie = Zombie();
    // An empty text means no refusal. The key is returned only when a zombie is being carried and
    // this one is attached to a host.
    if (!zombie || !zombie->AttachedWgoData() || !CarriesAZombie()) return {};
    return "zombie_station_taken";
}

bool ZombieInteractionHandler::HasInteraction2(const Ref<PlayerController>&) { return !IsTakenThroughWorkPoint(); }

// A finished automatic craft is collected before its worker leaves, and what it made lies at the station.
void ZombieInteractionHandler::CollectHostOutput(const Ref<WgoData>& host) {
    const Ref<CraftComponent> craft = host->GetCraftComponent();
    if (!craft || craft->Status() != CraftComponentStatus::ReadyToFinishAutoCraft) return;
    // The craft goes on before the inventory is emptied; the other way round, anything it adds
    // while finishing would stay behind.
    craft->ContinueAutoCraft();
    if (const Ref<Inventory> inventory = host->CraftInventory()) {
        for (const Ref<Item>& item : inventory->Data()->RemoveAllItems()) {
            MainGame::Instance()->dropSystem->DropItem(item, host->WorldId(), host->Position());
        }
    }
    WgoDrops::DropStoredTechPoints(*host);
}

bool ZombieInteractionHandler::Interact(const Ref<PlayerController>&) {
    const Ref<ZombieWgoData> zombie = Zombie();
    if (!zombie) return false;
    if (const Ref<WgoData> host = zombie->AttachedWgoData()) {
        CollectHostOutput(host);
        zombie->UnAttachFromWgoData(false);
    } else if (zombie->GetZombieType() == ZombieType::Fighter) {
        // Only for a fighter without a host; an attached zombie of any type is detached above
        // instead.
        zombie->ReleaseFighterRole();
    }
    // The dock's owner is stored apart from the host, so it is released separately. The id is
    // cleared even when the owner or its part is gone, so that no stale claim goes into the store.
    if (!zombie->takenDockPointsParentSGuid.IsEmpty()) {
        const Ref<WgoData> dockHost = MainGame::GetWorldData()->GetWgoData(zombie->takenDockPointsParentSGuid);
        if (dockHost && dockHost->MainWgoPartData()) dockHost->MainWgoPartData()->FreeOccupant(zombie->UniqueId());
        zombie->takenDockPointsParentSGuid = SGuid::Empty();
    }
    // The zone is asked for before the zombie is stored, and hears of the change once host and
    // dock are given up.
    if (const Ref<WorldZoneData> zone = zombie->GetWorldZoneData()) zone->NotifyWgoDataChanged();
    MainGame::GetZombieSystemData()->PutZombieFromGameSceneToStoreForPlayer(MainGame::GetPlayerData(), zombie);
    return true;
}

bool ZombieInteractionHandler::Interact2(const Ref<PlayerController>&) {
    const Ref<ZombieWgoData> zombie = Zombie();
    if (!zombie) return false;
    MireUI::GetWindow<UIZombieWorkerWindow>()->Open(New<UIZombieWorkerWindowData>(zombie));
    return true;
}

InteractionInfos ZombieInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints from the base class win; the zombie's own are added only when it gave none.
    if (!infos.IsEmpty() || !Zombie()) return infos;
    const std::string name = Zombie()->ShownName();
    // Follows the same shoulders test as HasInteraction, so the take hint goes away while the
    // player carries something overhead.
    if (HasFreeShoulders())
        infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), name));
    infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("action_inspect", GameKey::Action), name));
    return infos;
}

}  // namespace hollowmere
