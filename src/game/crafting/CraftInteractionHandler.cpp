/*
 * Decides what the interaction key and the action key do at a crafting station, and which hints
 * are shown for them. The queries say whether a key has a use and the Interact calls act on it;
 * before they test the station, these entry points refresh assignedCraftComponent, the shared
 * field that most of the predicates read. The interaction key places a carried zombie or opens a
 * craft window, whose callbacks lead to OnCraftPressed, where a craft is run at once, queued or
 * turned down. The action key collects a finished automatic craft, starts a waiting one, opens the
 * zombie's window or hands over what the zombie ordered.
 */
#include "game/crafting/CraftInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/Orders.h"
#include "game/crafting/PlayerOrderExecutor.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/PhraseData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UIFuelCraftWindow.h"
#include "game/ui/windows/stations/UISingleCraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

REFLECT(CraftInteractionHandler, WGOInteractionHandlerBase) {}

namespace {

// Passed as the item count when FuelCraftCountCap asks for room. It has to stay above any real
// room, or it would limit the number of runs itself.
constexpr int FUEL_ROOM_ASKED = 99999;
constexpr float PLAYER_STEP_ASIDE_DISTANCE = 1.0f;  // a player this close to a placed zombie moves aside

// FinishDelayed counts as running, so a one-time craft that waits for its finish still blocks the
// interaction key.
bool IsRunning(CraftComponentStatus status) {
    return status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
}

// Compares ids only: an element of the same craft with another count or other ingredients also
// matches.
bool HasQueuedCraft(const CraftComponent& craft, std::string_view craftId) {
    return craft.CraftElementsQueue().Any(
        [&](const Ref<CraftElementBase>& element) { return element->CraftId() == craftId; });
}

void ResetInteractionState(const Ref<PlayerController>& player) {
    if (!player) return;
    if (const Ref<PlayerInteractionComponent> interaction = player->GetPlayerInteractionComponent())
        interaction->ResetInteractionState();
}

}  // namespace

// Station queries

bool CraftInteractionHandler::IsDestroyCraftActive() const {
    // Reads the cached component, so callers refresh it first; without a component the answer is
    // false.
    return assignedCraftComponent && assignedCraftComponent->IsDestroyingCraftActive();
}

bool CraftInteractionHandler::HasOneTimeCraftStarted() const {
    const Ref<CraftComponent> craft = assignedCraftComponent;
    if (!craft || !IsRunning(craft->Status())) return false;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // Only a CraftDef carries the one-time flag here, so a current element with another kind of
    // definition gives false.
    const Ref<CraftDef> definition = current ? As<CraftDef>(current->Def()) : nullptr;
    return definition && definition->isOneTimeCraft;
}

bool CraftInteractionHandler::IsConveyorAutoCrafter() const {
    const Ref<WGODef> definition = Definition();
    // Both conditions are needed: a conveyor workbench that is not an auto crafter still opens its
    // window, with the one-recipe limit in OnCraftPressed.
    return definition && definition->conveyorType == ConveyorElementType::Workbench && definition->isAutoCrafter;
}

bool CraftInteractionHandler::IsZombieServicedAutoCrafter() const {
    return AutoCrafterOrderPlacer::IsOperatedByZombie(Data());
}

bool CraftInteractionHandler::IsAutoCrafterReadyToCollect() const {
    const Ref<WGODef> definition = Definition();
    return definition && definition->isAutoCrafter && assignedCraftComponent &&
           assignedCraftComponent->Status() == CraftComponentStatus::ReadyToFinishAutoCraft;
}

// Only asks and starts nothing, so the key query and the hints can call it freely. The current
// element has to be unstarted and its definition automatic.
bool CraftInteractionHandler::CanPlayerStartZombieServicedCraft() const {
    const Ref<CraftComponent> craft = assignedCraftComponent;
    if (!IsZombieServicedAutoCrafter() || !craft) return false;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (!current || current->IsStarted() || !current->Def() || !current->Def()->isAuto) return false;

    const Ref<MultiInventory> stores = Data()->GetCraftableMultiInventory(false);
    // The player's own inventory joins the station's stores, so ingredients the player carries
    // count towards the start check.
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) stores->Add(player->inventory);
    return craft->GetStartCraftStatusFor(nullptr, stores) == CraftStatus::OK;
}

bool CraftInteractionHandler::HasInsertedWorker() const {
    const Ref<WgoData> data = Data();
    const Ref<IWorker> worker = data ? data->Worker() : nullptr;
    // A player who works the station is not an inserted worker; any other worker is.
    return worker && !Is<PlayerController>(worker);
}

bool CraftInteractionHandler::HasDroppableItem() const {
    const Ref<WgoData> data = Data();
    const Ref<Inventory> craftInventory = data ? data->CraftableObjectCraftInventory() : nullptr;
    return craftInventory && craftInventory->Data()->TotalItemsCount() > 0;
}

// The interaction key

bool CraftInteractionHandler::HasInteraction(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::HasInteraction(player)) return true;
    const Ref<WgoData> data = Data();
    if (!data) return false;
    assignedCraftComponent = data->GetCraftComponent();
    // The key is withheld while the station is being destroyed, while a pre-finish update is
    // pending, and while a one-time craft runs.
    return !IsDestroyCraftActive() && !assignedCraftComponent->HasPreFinishUpdate() && !HasOneTimeCraftStarted();
}

bool CraftInteractionHandler::Interact(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::Interact(player)) return true;
    if (!Data()) return false;
    assignedCraftComponent = Data()->GetCraftComponent();
    if (IsDestroyCraftActive() || HasOneTimeCraftStarted()) return false;
    // The press returns true here although no window opens: this kind of station has no manual
    // crafting to offer.
    if (IsConveyorAutoCrafter()) return true;
    Ref<Item> zombieItem;
    // A carried zombie goes before the window, but only where crafts exist and no zombie operates
    // the station yet. The last call fills zombieItem, so it stands at the end of the condition.
    if (!IsZombieServicedAutoCrafter() && assignedCraftComponent->HasCraftsByBalance() &&
        TryGetInsertableZombieOverhead(zombieItem)) {
        PutZombieOnStation(player, zombieItem);
        return true;
    }
    OpenCraftWindow();
    return true;
}

// The carried zombie stands at the worker's place nearest to the player and becomes the station's crafter.
void CraftInteractionHandler::PutZombieOnStation(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) {
    const Ref<WgoData> station = Data();
    const Ref<PlayerData> playerData = MainGame::GetPlayerData();
    const Ref<DockPoint> dockPoint = AssignedWgo()->TryGetDockPointForWorker(true, playerData->Position());
    // Nothing has been moved yet, so without a dock point the player simply keeps the zombie.
    if (!dockPoint) return;
    const Vector3 place = dockPoint->GetTransform()->Position();
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->PutZombieFromStoreToGameSceneAsCommon(
        playerData, zombieItem, playerData->currentGameSceneId, place.x, place.y, place.z, dockPoint->GetDirection());
    // The zombie must stand in the scene before it can be attached to the station; when it could
    // not be placed, the station is left untouched.
    if (!zombie) return;

    const Ref<DockPointData> dockPointData = AssignedWgo()->GetDockPointData(dockPoint);
    if (station->GetCraftableType() == CraftableType::ConveyorWorkbench) {
        zombie->AttachToConveyorCraftWgoData(station->UniqueId(), zombieItem, dockPointData);
    } else {
        zombie->AttachToCraftWgoData(station->UniqueId(), zombieItem, dockPointData);
    }
    // Runs after the attachment, so that the component judges the manual craft with the new worker
    // in place and the widgets are drawn from that result.
    assignedCraftComponent->UpdateCanContinueManualCraftState(Time::DeltaTime());
    AssignedWgo()->DrawWidgets();
    // The limit itself is included: at a distance of 0.8 or exactly 1.0 the player is moved, at
    // 1.2 they stay.
    if (Vector3::Distance(place, playerData->Position()) <= PLAYER_STEP_ASIDE_DISTANCE)
        player->TryTeleportPlayerToAnyFreePlace();
}

// The player works the station while the window is open, and lets go when it closes, unless someone else
// already worked it. A station with one recipe sets that recipe up at once; one with several lists them.
void CraftInteractionHandler::OpenCraftWindow() {
    const Ref<WgoData> station = Data();
    // True only when the station had no worker and accepted the player. The close callbacks hold a
    // copy, so what happened at opening decides whether the worker is cleared, even if the station
    // has changed since.
    bool wasPlayerSetAsWorker = false;
    if (!station->Worker()) wasPlayerSetAsWorker = station->TrySetWorker(MainGame::GetPlayerController());

    const List<Ref<CraftDefBase>> crafts = assignedCraftComponent->CraftsIn();
    // A sole recipe that is not a CraftDef leaves this null and goes to the list window like
    // several recipes would.
    const Ref<CraftDef> onlyCraft = crafts.Count() == 1 ? As<CraftDef>(crafts.First()) : nullptr;
    if (onlyCraft) {
        OpenSingleCraftWindow(onlyCraft, wasPlayerSetAsWorker);
        return;
    }
    // The two callbacks differ only in the flag given to OnCraftPressed: the first appends to the
    // queue, the second puts the craft on top and tries to start it.
    const auto record = New<UIBaseCraftWindowData>(
        AssignedWgo(),
        Callback<void(Ref<CraftElement>)>(this, [this](Ref<CraftElement> element) { OnCraftPressed(element, false); }),
        Callback<void(Ref<CraftElement>)>(this, [this](Ref<CraftElement> element) { OnCraftPressed(element, true); }));
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    if (!window) return;
    window->Open(record, {this, [this, wasPlayerSetAsWorker](Ref<UIBaseCraftWindowData>) {
                              ReleaseWorkerIfSet(wasPlayerSetAsWorker);
                          }});
}

void CraftInteractionHandler::OpenSingleCraftWindow(const Ref<CraftDef>& craft, bool wasPlayerSetAsWorker) {
    // Unlike the list window, which hands over finished elements, this window reports the recipe,
    // the chosen ingredients and the count, and FormCraftElementAndStartCraft builds the element
    // from them.
    const auto record =
        New<UISingleCraftWindowData>(Data(), craft, CraftSetupCallback{},
                                     CraftSetupCallback{this, &CraftInteractionHandler::FormCraftElementAndStartCraft});
    const Callback<void(Ref<UIBaseCraftSelectionWindowData>)> onClosed{
        this, [this, wasPlayerSetAsWorker](Ref<UIBaseCraftSelectionWindowData>) {
            ReleaseWorkerIfSet(wasPlayerSetAsWorker);
        }};
    // Fuel recipes use their own window but share the record and the close callback, so the worker
    // is released in the same way.
    if (craft->isFuelCraft) {
        if (const Ref<UIFuelCraftWindow> window = MireUI::GetWindow<UIFuelCraftWindow>())
            window->Open(record, onClosed);
        return;
    }
    if (const Ref<UISingleCraftWindow> window = MireUI::GetWindow<UISingleCraftWindow>())
        window->Open(record, onClosed);
}

void CraftInteractionHandler::ReleaseWorkerIfSet(bool wasPlayerSetAsWorker) {
    // The data is fetched again because this runs when the window closes, when the station may no
    // longer have any.
    const Ref<WgoData> data = Data();
    if (wasPlayerSetAsWorker && data) data->ClearWorker();
}

// Concerns the list window alone; it does nothing when a craft arrives while that window is not
// shown.
void CraftInteractionHandler::CloseCraftWindow() {
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    if (window && window->IsShown()) window->Close();
}

void CraftInteractionHandler::OnCraftPressed(Ref<CraftElement> craftElement, bool addToQueueTop) {
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    const Ref<CraftDef> definition = craftElement->Definition();
    if (!definition) return;

    // Such a craft never enters the queue. It runs at once if it can both start and finish now;
    // otherwise the press has no effect, and the window stays as it is.
    if (definition->skipQueue) {
        const bool canRun = craft->GetStartCraftStatus(craftElement, nullptr) == CraftStatus::OK &&
                            craftElement->CanFinishCraft(Data()) == CraftStatus::OK;
        if (canRun) craft->ProcessInstantCraft(Data(), craftElement);
        return;
    }

    if (definition->IsMultipleCraftsDisabled() && HasQueuedCraft(*craft, definition->id)) return;
    const bool onWorkbenchLine = Definition()->conveyorType == ConveyorElementType::Workbench;
    // A conveyor workbench queues one recipe at a time: with craft A queued, more of A is accepted
    // and B is turned down, while an empty queue takes either.
    if (onWorkbenchLine && craft->HasCraftsInQueue() && !HasQueuedCraft(*craft, definition->id)) return;
    Log::Message("Adding Craft: id: {0}, count: {1}, addToQueue: {2}", definition->id, craftElement->Count(),
                 addToQueueTop);

    // While a finished automatic craft waits to be collected, a new one is only queued. The
    // request for the top is ignored and the queue is not continued, since the finished craft must
    // first be taken through Interact2.
    if (Definition()->isAutoCrafter && craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft) {
        craft->AddToQueue(craftElement, false, 1);
        CloseCraftWindow();
        return;
    }
    craft->AddToQueue(craftElement, addToQueueTop, -1);
    // An appended craft leaves the window open for further choices; one put on top is started if
    // possible and closes it.
    if (!addToQueueTop) return;
    craft->TryContinueFromQueue(true);
    CloseCraftWindow();
}

// Limits the runs to the fuel the station can hold, judged by the first fuel item alone. With room
// for 25, 10 per run and 5 runs asked, 25 / 10 gives 2, so the result is 2; with 1 run asked it is
// 1. Zero means that no run is possible, and the caller then gives up the craft.
int CraftInteractionHandler::FuelCraftCountCap(const Ref<WgoData>& station, const Ref<CraftElement>& element,
                                               int craftsCount) {
    const Ref<CraftDef> definition = element->Definition();
    const Ref<OutputItems> fuel = definition ? definition->addItemsToWgoOnFinish : nullptr;
    if (!fuel || fuel->chanceOutputItems.IsEmpty() || element->PreToWgoOnFinishItems().IsEmpty()) return 0;

    // A run that adds no fuel at all cannot be counted in runs.
    const int fuelPerRun = element->PreToWgoOnFinishItems()[0]->count;
    // This also keeps the division below from meeting zero or a negative divisor.
    if (fuelPerRun <= 0) return 0;
    const Ref<ItemDef> fuelDef = GameBalance::Me()->GetDataOrNull<ItemDef>(fuel->chanceOutputItems[0]->id);
    if (!fuelDef) return 0;
    const int room = station->GetInventory()->Data()->CanAddItemCountToInventory(fuelDef, FUEL_ROOM_ASKED, true);
    // Integer division drops the remainder, so a run whose fuel would fit only in part is not
    // counted.
    return Math::Min(room / fuelPerRun, craftsCount);
}

// A developer who asks for a craft's needs gets them instead of the craft.
void CraftInteractionHandler::GiveNeedsToPlayer(const Ref<WgoData>& station, const List<Ref<NeedItemData>>& needs) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // The count is asked for this station, as a need's amount can depend on where it is used.
    for (const Ref<NeedItemData>& need : needs)
        player->inventory->AddItemToInventory(New<Item>(need->Id(), need->GetCount(station)));
}

void CraftInteractionHandler::FormCraftElementAndStartCraft(Ref<CraftDef> craftDefinition,
                                                            List<Ref<NeedItemData>> selectedNeedItems,
                                                            Ref<CraftParamsData> craftParams, int craftsCount) {
    const Ref<WgoData> station = Data();
    // Both switches together give the ingredients and end here. The free-craft switch alone goes
    // on and marks the craft as free, provided there are parameters to carry the mark.
    if (RuntimeDevApi::FreeCraftHeld() && RuntimeDevApi::GiveNeedsHeld()) {
        GiveNeedsToPlayer(station, selectedNeedItems);
        return;
    }
    // Set before the element is built and calculated, so that both steps already see the mark.
    if (RuntimeDevApi::FreeCraftHeld() && craftParams) craftParams->dev_isCraftFree = true;
    const Ref<CraftElement> element =
        New<CraftElement>(craftDefinition->id, craftsCount, std::move(selectedNeedItems), craftParams);
    // Must come before the fuel cap, which reads the element's prepared finish items.
    element->DoBeforeStartCalculations(station);
    if (craftDefinition->isFuelCraft) {
        // The requested count is replaced by what fits, and a result below 1 drops the element
        // before it reaches the queue.
        element->SetCount(FuelCraftCountCap(station, element, craftsCount));
        if (element->Count() < 1) return;
    }
    OnCraftPressed(element, true);
}

// The action key

bool CraftInteractionHandler::HasInteraction2(const Ref<PlayerController>& player) {
    const Ref<WgoData> data = Data();
    if (!data) return false;
    assignedCraftComponent = data->GetCraftComponent();
    // This and the one-time craft at the end give the key a use although Interact2 returns false
    // for both; FormInteractionInfo shows the tool row for them.
    if (IsDestroyCraftActive()) return true;
    if (IsConveyorAutoCrafter()) return false;
    if (IsAutoCrafterReadyToCollect() || CanPlayerStartZombieServicedCraft()) return true;
    if (As<ZombieWgoData>(data->Worker())) return true;  // its orders are handed over, or else it is inspected
    return HasOneTimeCraftStarted();
}

bool CraftInteractionHandler::Interact2(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::Interact2(player)) return true;
    if (!Data()) return false;
    assignedCraftComponent = Data()->GetCraftComponent();
    if (IsDestroyCraftActive() || HasOneTimeCraftStarted() || IsConveyorAutoCrafter()) return false;

    // The order sets the priority: collecting, then starting, then inspecting a zombie that wants
    // nothing, then orders. The last branch is also reached when no zombie works here, and
    // FulfilCrafterOrders then returns without effect.
    if (IsAutoCrafterReadyToCollect()) {
        CollectFinishedAutoCraft(player);
    } else if (CanPlayerStartZombieServicedCraft()) {
        StartZombieServicedCraft(player);
    } else if (const Ref<ZombieWgoData> zombie = ZombieWithoutOrders()) {
        MireUI::GetWindow<UIZombieWorkerWindow>()->Open(New<UIZombieWorkerWindowData>(zombie));
    } else {
        FulfilCrafterOrders();
    }
    // Follows whichever branch ran, even when an order was refused.
    ResetInteractionState(player);
    return true;
}

// A crafter zombie that asks the keeper for nothing can be looked at through its station, where it stands behind.
Ref<ZombieWgoData> CraftInteractionHandler::ZombieWithoutOrders() const {
    const Ref<WgoData> station = Data();
    const Ref<ZombieWgoData> zombie = station ? As<ZombieWgoData>(station->Worker()) : nullptr;
    // Null has two meanings: no zombie works here, or the zombie has a current order. Callers that
    // need to tell them apart must look at the worker themselves.
    return zombie && !zombie->CrafterCurrentOrder() ? zombie : nullptr;
}

// The player hands over from their own stock what the station's crafter zombie asked for. An order that cannot be
// fulfilled stays, and the player says why.
void CraftInteractionHandler::FulfilCrafterOrders() {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(Data()->Worker());
    const Ref<WorldZoneData> zone = zombie ? zombie->GetWorldZoneData() : nullptr;
    if (!zone) return;

    std::string lastRefusal;
    bool hasFailed = false;
    const List<SGuid> orderIds = ZombieCrafterRole(*zombie).CrafterOrders();
    // Walks from the last id to the first, so removing a handled order cannot shift the positions
    // still to come: three orders are visited as 2, 1, 0.
    for (int i = orderIds.Count() - 1; i >= 0; --i) {
        const Ref<OrderBase> order = zone->FindOrder(orderIds[i]);
        // An id that the zone no longer knows is skipped and does not count as a refusal.
        if (!order) continue;
        const Ref<PlayerOrderExecutor> executor = New<PlayerOrderExecutor>(MainGame::GetPlayerData());
        std::string reason;
        if (order->TryExecuteOrder(*executor, reason)) {
            // The local reference keeps the order alive after the zone lets go of it, so the
            // zombie can still be told which one was carried out.
            zone->RemoveOrder(order->UniqueId());
            zombie->CrafterOnOrderExecuted(order);
        } else {
            hasFailed = true;
            // Each refusal overwrites the one before, so if orders 2 and 0 fail, the reason of
            // order 0 is spoken.
            lastRefusal = reason;
        }
    }
    if (hasFailed) {
        // One bubble covers the whole pass, however many orders were refused.
        Bubble::Talk({.isPlayer = true,
                      .text = lastRefusal,
                      .speechType = SpeechBubbleType::Think,
                      .cornerPosition = ForceCornerPosition::Auto});
    }
}

void CraftInteractionHandler::CollectFinishedAutoCraft(const Ref<PlayerController>& player) {
    const Ref<WgoData> station = Data();
    // An existing worker is kept. Otherwise the player stands in during the collection and is
    // released at the end, only if they were accepted.
    const bool playerBecameWorker = !station->Worker() && station->TrySetWorker(player);
    // Finishing comes before the emptying, so whatever it leaves in the craft inventory goes into
    // the same drop.
    assignedCraftComponent->Finish();
    // Removing the items and dropping them is one step: the removed list is what gets dropped, so
    // nothing is left behind to be collected twice.
    WgoDrops::MakeDrop(*station, station->CraftableObjectCraftInventory()->Data()->RemoveAllItems());
    WgoDrops::DropStoredTechPoints(*station);
    if (playerBecameWorker) station->ClearWorker();
}

void CraftInteractionHandler::StartZombieServicedCraft(const Ref<PlayerController>& player) {
    const Ref<WgoData> station = Data();
    // A worker already in place starts the craft and stays. Without one, the player is lent for
    // the start call alone and does not remain bound to the station.
    if (station->Worker()) {
        assignedCraftComponent->TryStartCurCraft(true, nullptr);
        return;
    }
    station->TrySetWorker(player);
    assignedCraftComponent->TryStartCurCraft(true, nullptr);
    station->ClearWorker();
}

// Hints

InteractionInfos CraftInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints from the base handler replace the station's own instead of joining them.
    if (!infos.IsEmpty()) return infos;
    const Ref<WgoData> data = Data();
    if (!data) return infos;
    assignedCraftComponent = data->GetCraftComponent();
    const Ref<CraftComponent> craft = assignedCraftComponent;

    // During destruction or a one-time craft this whole block is skipped, and the tool row is the
    // only hint.
    if (!IsDestroyCraftActive() && !HasOneTimeCraftStarted()) {
        if (IsConveyorAutoCrafter()) return infos;
        const bool isAutoCrafter = Definition()->isAutoCrafter;
        const bool hasCrafts = craft->HasCraftsByBalance();
        // The zombie hint stands alone, because with a zombie overhead the interaction key places
        // it instead of opening the window.
        if ((hasCrafts || isAutoCrafter) && HasInsertableZombieOverhead() && !IsZombieServicedAutoCrafter()) {
            return InteractionInfos(
                InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
        }

        const std::string mainHint = data->id == "alchemy_flask_1_shed" ? "ui_place" : "hint_craft";
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon(mainHint, GameKey::Interaction)));
        // The first craft is looked up only when the station has crafts, so the index is not used
        // on a station without any.
        const bool firstCraftIsAuto = hasCrafts && craft->AvailableCrafts()[0]->isAuto;
        if (isAutoCrafter && firstCraftIsAuto) {
            // Same priority as in Interact2: collecting hides the hint for starting.
            if (IsAutoCrafterReadyToCollect()) {
                infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_take_all", GameKey::Action)));
            } else if (CanPlayerStartZombieServicedCraft()) {
                infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_work", GameKey::Action)));
            }
        }

        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data->Worker());
        // A current order names its own hint; only a zombie without one gets the inspect hint, so
        // the two never appear together.
        if (const Ref<OrderBase> order = zombie ? zombie->CrafterCurrentOrder() : nullptr) {
            infos.Add(InteractionInfo(LocalizeHintWithActionIcon(order->GetInteractionHint(), GameKey::Action)));
        } else if (ZombieWithoutOrders()) {
            infos.Add(InteractionInfo(LocalizeHintWithActionIcon("action_inspect", GameKey::Action)));
        }
        // The tool row is for handwork: it needs a queued craft, a station that is not automatic
        // and no inserted worker. The player does not count as one, so the row stays while they
        // work here.
        const bool showsToolRow = !isAutoCrafter && hasCrafts && craft->HasCraftsInQueue() && !HasInsertedWorker();
        if (!showsToolRow) return infos;
    }
    infos.Add(GetInteractionInfoByUsingTool(true));
    return infos;
}

}  // namespace hollowmere
