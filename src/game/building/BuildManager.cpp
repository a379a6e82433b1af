/*
 * Runs the loop between a build desk's window and build mode. TryEnable stores the zone, lists the
 * entries and opens the window, whose callbacks lead to CanBuild and OnBuildPressed. A press
 * either pays for and runs a script entry at once, or takes the player's controls and hands the
 * entry to the build controller. Disable goes back to the window from the remembered desk, zone
 * and inventory source. The desk's interaction handler, which starts the loop, is here as well.
 */
#include "game/building/BuildManager.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildInteractionHandler.h"
#include "game/definitions/GameBalance.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoExtensions.h"

namespace hollowmere {
namespace {

using Mode = BuildingDef::BuildingMode;

bool IsOfferedAtPlayground(Mode mode) { return mode != Mode::None && mode != Mode::Remove && mode != Mode::Move; }

void GiveNeedsToPlayer(const List<Ref<NeedItemData>>& needs) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    for (const Ref<NeedItemData>& need : needs) {
        if (need) player->GetInventory()->AddItemToInventory(New<Item>(need->id, need->GetCount()));
    }
}

}  // namespace

REFLECT(BuildManager, Behaviour) { FIELD(buildController); }

// The assigned reference wins, and the registered controller steps in when that one is unset or
// gone.
Ref<BuildController> BuildManager::GetBuildController() const {
    if (buildController) return buildController;
    return BuildController::Registered();
}

// From the desk to the window

bool BuildManager::TryEnable(const Ref<Wgo>& builder, InventoriesSource getInventories) {
    Ref<WorldZone> zone;
    if (!WgoExtensions::TryGetNearestBuilderWorldZone(builder, zone)) {
        Log::Error("Can not enable build mode, builder not in any world zones");
        return false;
    }
    // FormBuildData refuses to run without a zone, so this has to be stored first.
    worldZone = zone;
    if (!FormBuildData(builder)) {
        Log::Error("Can not enable build mode, can not form build data");
        return false;
    }
    // The source is kept along with its result, because Disable asks it again before the window
    // reopens.
    getAdditionalInventories = std::move(getInventories);
    RefreshAdditionalInventories();
    OpenBuildingWindow(builder, additionalInventories);
    return true;
}

// The result tells only whether there is a zone: an empty list of entries still returns true.
bool BuildManager::FormBuildData(const Ref<Wgo>& buildDesk) {
    if (!worldZone) {
        Log::Error("Can not form BuildData, player not in any world zones");
        return false;
    }
    // OnBuildPressed and Disable are given no desk and rely on this one.
    currentBuildDesk = buildDesk;
    buildDataList.Clear();
    if (buildDesk && buildDesk->Data() && buildDesk->Data()->id == TEST_PLAYGROUND_BUILDER_ID) {
        for (const Ref<BuildingDef>& building : GameBalance::Me()->buildingDefs) {
            if (IsOfferedAtPlayground(building->buildingMode)) buildDataList.Add(BuildData::GetDataForBuild(building));
        }
        return true;
    }
    buildDataList = BuildingDef::GetBuildingsInBuilder(buildDesk);
    return true;
}

void BuildManager::RefreshAdditionalInventories() {
    if (getAdditionalInventories) {
        additionalInventories = getAdditionalInventories();
    } else {
        // No value means that there is no source, which differs from a source that returned an
        // empty list.
        additionalInventories.reset();
    }
}

void BuildManager::OpenBuildingWindow(const Ref<Wgo>& builder, const std::optional<List<Ref<Inventory>>>& inventories) {
    const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>();
    if (!window) return;
    const UIBuildingWindowData::BuildPressed pressed{this, [this](Ref<BuildData> entry, List<Ref<NeedItemData>> needs) {
                                                         OnBuildPressed(std::move(entry), std::move(needs));
                                                     }};
    const UIBuildingWindowData::CanBuildCheck check{this, [this](Ref<BuildData> entry, List<Ref<NeedItemData>> needs) {
                                                        return CanBuild(std::move(entry), std::move(needs));
                                                    }};
    window->Open(
        New<UIBuildingWindowData>(builder, MainGame::GetPlayerData(), buildDataList, pressed, check, inventories));
}

// The window's callbacks

Ref<MultiInventory> BuildManager::PayingStores() const {
    // Built anew on each call from the inventories of the last refresh, so a caller holding an
    // older result does not see later changes to that list.
    const Ref<MultiInventory> stores = New<MultiInventory>(MainGame::GetPlayerData(), true);
    if (additionalInventories) {
        for (const Ref<Inventory>& inventory : *additionalInventories) stores->Add(inventory);
    }
    return stores;
}

// Held free craft passes everything, the limit included. Otherwise the chosen items must be in the
// stores, and the current count must be below the maximum: with limitMax 3, a count of 2 passes
// and 3 is refused.
bool BuildManager::CanBuild(Ref<BuildData> buildData, List<Ref<NeedItemData>> selectedNeedItems) {
    if (RuntimeDevApi::FreeCraftHeld()) return true;
    if (!selectedNeedItems.IsEmpty() && !PayingStores()->HasItemsById(selectedNeedItems)) return false;
    const Ref<BuildingDef> definition = buildData ? buildData->definition : nullptr;
    if (definition && definition->HasLimits())
        return definition->currentLimitExpression->EvaluateInt() < definition->limitMax;
    return true;
}

void BuildManager::OnBuildPressed(Ref<BuildData> buildData, List<Ref<NeedItemData>> selectedNeedItems) {
    // With both held, the press only hands out the needed items: nothing is built and the window
    // stays open.
    if (RuntimeDevApi::FreeCraftHeld() && RuntimeDevApi::GiveNeedsHeld()) {
        GiveNeedsToPlayer(selectedNeedItems);
        return;
    }
    // An emptied list makes the entry free on both paths, since each takes its price from this
    // list.
    if (RuntimeDevApi::FreeCraftHeld()) selectedNeedItems.Clear();
    if (buildData->buildingMode == Mode::Script) {
        PerformScriptEntry(buildData, selectedNeedItems);
    } else {
        EnableBuildMode(currentBuildDesk, buildData, selectedNeedItems, additionalInventories);
    }
    if (const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>()) window->Close();
}

void BuildManager::PerformScriptEntry(const Ref<BuildData>& buildData, const List<Ref<NeedItemData>>& needs) {
    PayingStores()->RemoveItems(needs);
    const Ref<BuildingDef> definition = buildData->definition;
    if (!definition) return;
    // The expressions run for their effects and their results are dropped. The trigger fires after
    // the last one, so its listeners find those effects in place.
    for (const Ref<MireExpression>& expression : definition->expressionAfterBuilding) expression->EvaluateBool();
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::BuildBuilding, definition->wgoId);
}

// Into build mode and back

void BuildManager::EnableBuildMode(const Ref<Wgo>& buildDesk, const Ref<BuildData>& selectedBuildData,
                                   const List<Ref<NeedItemData>>& selectedItems,
                                   const std::optional<List<Ref<Inventory>>>& inventories) {
    currentBuildDesk = buildDesk;
    // PayingStores reads this member, so it has to be set before the call below.
    additionalInventories = inventories;
    const Ref<MultiInventory> stores = PayingStores();
    if (const Ref<PlayerController> player = MainGame::GetPlayerController())
        player->SetControlTakenType(TakenControlType::ByBuilding, false);
    const Ref<BuildController> controller = GetBuildController();
    if (controller) controller->EnableBuildMode(selectedBuildData, worldZone, selectedItems, stores);
}

// Does nothing unless building holds the controls, so a repeated call does no harm.
void BuildManager::ReleasePlayerControls() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player && !player->IsControlEnabledByType(TakenControlType::ByBuilding))
        player->SetControlTakenType(TakenControlType::ByBuilding, true);
}

void BuildManager::Disable() {
    ReleasePlayerControls();
    const Ref<Wgo> desk = currentBuildDesk;
    // The entries and inventories are formed again, so the window does not reopen with what was
    // read before build mode.
    FormBuildData(desk);
    RefreshAdditionalInventories();
    OpenBuildingWindow(desk, additionalInventories);
}

// The desk's handler

bool BuildInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    WGOInteractionHandlerBase::Interact(interactor);
    // The empty source leaves this desk with the player's stores alone to pay from. The
    // interaction counts as handled even when TryEnable fails.
    if (const Ref<BuildManager> manager = BuildManager::Instance()) manager->TryEnable(AssignedWgo(), {});
    return true;
}

bool BuildInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

// The base handler's infos win, then a custom string, and the general build hint comes last.
InteractionInfos BuildInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_build", GameKey::Interaction);
    return InteractionInfos(InteractionInfo(hint));
}

}  // namespace hollowmere
