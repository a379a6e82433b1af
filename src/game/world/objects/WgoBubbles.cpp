/*
 * Decides what hangs above a world object, at which point, and when it is drawn again. Changes of
 * craft status, fuel, damage or quest inputs end in DrawWidgets, which sends a request to the
 * bubble manager through the display handler. The content comes from GetWidgetData, where a
 * WgoWidgetList appends to one shared list step by step, so a later step can read what earlier
 * ones have added. What must outlast a single list, such as the last quest-ready state, is kept in
 * the view's WgoBubbleState.
 */
#include "game/building/WorkbenchAdditionWorldIconPresenter.h"
#include "game/conveyors/ConveyorElementType.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/PanicReductionMachine.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/FinishPhrasesByWgoParser.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PhraseData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/ui/hud/bubbles/ObjectStatusWidgetData.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/hud/bubbles/UICraftHintWidgetData.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidgetData.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/character/ZombieWorkNeedText.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/interactions/InteractionInfo.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoBubbleState.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombieWgoData.h"

// The bubble above a world object: where it hangs, what it shows and when it is drawn again.

namespace hollowmere {
namespace {

using Widgets = List<Ref<MireWidgetDataBase>>;

constexpr std::string_view PANIC_REDUCTION_MACHINE_TAG = "panic_reduction_machine";
constexpr std::string_view CONVEYOR_CELL_ID = "conveyor_cell";

// A status outside this list causes no redraw by itself. A new status that changes what AddCraft
// shows therefore has to be added here as well.
bool RedrawsBubble(CraftComponentStatus status) {
    switch (status) {
        case CraftComponentStatus::Started:
        case CraftComponentStatus::Finished:
        case CraftComponentStatus::Canceled:
        case CraftComponentStatus::QueueDelayed:
        case CraftComponentStatus::ReadyToStartCraft:
        case CraftComponentStatus::ReadyToFinishAutoCraft: return true;
        default: return false;
    }
}

// Either the craft's own started and queue-delayed flags or its status is enough, so a hint can
// show before work has begun and after it has ended.
bool ShowsCraftHint(const CraftComponent& craft) {
    const CraftComponentStatus status = craft.Status();
    return craft.IsStarted() || status == CraftComponentStatus::ReadyToStartCraft ||
           status == CraftComponentStatus::ReadyToFinishAutoCraft || craft.IsQueueDelayed() ||
           status == CraftComponentStatus::WaitingForWorkerPickUp ||
           status == CraftComponentStatus::WaitingForOutputDrop;
}

Ref<UIObjectBubbleManager> BubbleManager() { return UIObjectBubbleManager::Instance(); }

// What the keeper must do for a tool that is not on his belt: move it there from his pockets, or first come by one.
std::string WhatToDoForTheTool(ItemType tool) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const Ref<Inventory> pockets = keeper ? keeper->GetInventory() : nullptr;
    // Without a keeper or his inventory the tool counts as not in his pockets, and the text is the
    // one for a tool he has yet to come by.
    const bool isInThePockets = pockets && !pockets->GetItemsByType(tool, true).IsEmpty();
    const std::string name = ZombieWorkNeedText::ToolName(tool);
    return MireLocBase::L(isInThePockets ? "hint_tool_not_on_belt" : "hint_tool_not_at_hand", name);
}

bool IsQuestReadyAt(const WgoData& data) {
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    // Without a save no quest is ready.
    return save && save->questSystemData->WgoHasReadyToFinishQuest(data.id);
}

}  // namespace

// The display handler

void WgoBubbleDisplayHandler::Display(const Ref<Wgo>& wgo) {
    // Despawning views are refused here but not in Hide, because a despawn raises its flag first
    // and then still has to take the bubble down.
    if (!wgo || wgo->IsDespawning()) return;
    // Without a manager the request is dropped, not kept for later.
    if (const Ref<UIObjectBubbleManager> manager = BubbleManager()) manager->RequestDisplay(wgo);
}

void WgoBubbleDisplayHandler::Hide(const Ref<Wgo>& wgo) {
    if (!wgo) return;
    if (const Ref<UIObjectBubbleManager> manager = BubbleManager()) manager->Hide(wgo);
}

void WgoBubbleDisplayHandler::HideWidget(const Ref<Wgo>& wgo, const Ref<MireWidgetDataBase>& widgetData) {
    if (!wgo) return;
    if (const Ref<UIObjectBubbleManager> manager = BubbleManager()) manager->HideWidget(wgo, widgetData);
}

void WgoBubbleDisplayHandler::HideWidgetOfType(const Ref<Wgo>& wgo, const TypeInfo& widgetDataType) {
    if (!wgo) return;
    if (const Ref<UIObjectBubbleManager> manager = BubbleManager()) manager->HideWidget(wgo, widgetDataType);
}

// Where the bubble hangs

SGuid Wgo::BubbleDrawableUniqueId() const { return data ? data->UniqueId() : SGuid(); }

Vector3 Wgo::BubbleDrawablePosition() const {
    WorkbenchAdditionWorldIconPresenter::State state;
    // This height replaces the bubble point of the parts altogether. A record at (4, 0, 7) with an
    // offset of 2.5 gets its bubble at (4, 2.5, 7).
    if (data && WorkbenchAdditionWorldIconPresenter::TryGet(data->UniqueId(), state) && state.UsePlotWorldY)
        return data->Position() + Vector3(0, state.PlotWorldYOffset, 0);
    return GetBubblePointPos();
}

Vector3 Wgo::GetBubblePointPos() const {
    if (mainWgoPart) {
        // A river body with a dynamic bubble places it by the player's position. If there is no
        // player, the choice falls through to the part's own point, and without that to the
        // record's.
        if (riverBodyReceiver && riverBodyReceiver->UseDynamicBubble()) {
            if (const Ref<PlayerController> player = MainGame::GetPlayerController())
                return riverBodyReceiver->GetDynamicBubblePos(player->GetTransform()->Position());
        }
        if (const Ref<Transform> point = mainWgoPart->BubblePoint()) return point->Position();
    }
    return data->BubblePos();
}

namespace {

// A bubble reaches no farther up the screen than a few belts' length, so the walk goes no farther up the line.
constexpr int MOST_BELTS_UP_THE_LINE = 3;

// The givers of a piece of a belt line: a saw bench keeps those of its own sides.
List<Ref<ConveyorWgoData>> GiversOf(const ConveyorWgoData& piece) {
    const Ref<ConveyorComponent> component = piece.GetConveyorComponent();
    // Without a component there are no givers, so the walk up the line ends at this piece.
    if (!component) return {};
    if (const Ref<ConveyorWorkbenchComponent> bench = As<ConveyorWorkbenchComponent>(component))
        return bench->ConveyorInWgoDataList();
    return component->ParentObjects();
}

}  // namespace

// Walks up the line one level per pass. The first pass already looks at the piece's own givers, so
// passes 0 to 3 cover four levels: a pallet behind three belts is found in the last pass, one
// behind four is not.
List<Ref<Wgo>> Wgo::PalletsUpItsLine() const {
    List<Ref<Wgo>> pallets;
    const Ref<ConveyorWgoData> piece = As<ConveyorWgoData>(data);
    // The cast gives null for a missing record as well as for one that is not part of a conveyor,
    // and both return an empty list.
    if (!piece) return pallets;
    List<Ref<ConveyorWgoData>> reached = GiversOf(*piece);
    // The step limit also ends the walk on belts that run in a circle, since the pieces already
    // visited are not remembered.
    for (int step = 0; step <= MOST_BELTS_UP_THE_LINE && !reached.IsEmpty(); ++step) {
        List<Ref<ConveyorWgoData>> further;
        for (const Ref<ConveyorWgoData>& giver : reached) {
            const Ref<ConveyorComponent> component = giver->GetConveyorComponent();
            const ConveyorElementType type = component ? component->ElementType() : ConveyorElementType::None;
            // A pallet ends its branch: its own givers are not followed. If it has no view in the
            // scene it is left out, because callers need the picture and not the record.
            if (type == ConveyorElementType::Pallet) {
                if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(giver->UniqueId())) pallets.Add(view);
            } else if (type == ConveyorElementType::Cell) {
                further.AddRange(GiversOf(*giver));
            }
        }
        reached = std::move(further);
    }
    return pallets;
}

void Wgo::SetCustomBubblePoint(const Ref<Transform>& point) {
    // Without a main part the point is dropped and not remembered, so this has to be called once
    // the parts are in.
    if (mainWgoPart) mainWgoPart->SetCustomBubblePoint(point);
}

// Redraws

void Wgo::DrawWidgets() {
    if (isVisible) WgoBubbleDisplayHandler::Display(this);
}

void Wgo::HandleFirstDamageDealt() {
    Log::Message("HandleFirstDamageDealt: " + data->id);
    const Ref<HPComponent> hp = data->HpComponent();
    // Health already at 0 on the first damage means that one hit took it all. AddHp shows no bar
    // at 0 health, so this mark asks it for an exception.
    if (hp && hp->Hp() == 0) hp->firstDamageWasMax = true;
    DrawWidgets();
}

void Wgo::HandleCraftStatusChange(CraftComponentStatus status) {
    if (RedrawsBubble(status)) DrawWidgets();
}

// The changed items are ignored, here and in the fuel handler, because the next draw reads the
// inventory anew.
void Wgo::HandleCrowNestItemsChanged(const List<Ref<Item>>&) { DrawWidgets(); }

void Wgo::HandleFuelItemsChanged(const List<Ref<Item>>&) { DrawWidgets(); }

void Wgo::RedrawPanicReductionMachineWidgets() {
    // The machine is found by its custom tag. Without a record, a view or visibility there is
    // nothing to redraw, and the call ends quietly.
    const Ref<WgoData> machine = MainGame::GetWorldData()->GetWgoDataByCustomTag(PANIC_REDUCTION_MACHINE_TAG);
    if (!machine) return;
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(machine->UniqueId());
    if (view && view->isVisible) view->DrawWidgets();
}

// The quest-ready indicator

void Wgo::SubscribeQuestFinishIndicator() {
    // Subscribes at most once, and only for an id that has finish phrases, so other objects do not
    // listen to changes in the player's inventory.
    if (bubbleState->subscribedQuestFinishIndicator || !FinishPhrasesByWgoParser::HasFinishPhrases(data->id)) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    // Raised only when a player was found; without one the flag stays down and a later call can
    // try again.
    bubbleState->subscribedQuestFinishIndicator = true;
    player->GetInventory()->OnItemsAdd.Add(this, Method<&Wgo::HandleQuestItemsChanged>);
    player->GetInventory()->OnItemsRemove.Add(this, Method<&Wgo::HandleQuestItemsChanged>);
    player->OnGameResChanged.Add(this, Method<&Wgo::HandleQuestInputsChanged>);
    EnvironmentEngine::OnNewDayStarted.Add(this, Method<&Wgo::HandleNewDayStarted>);
}

void Wgo::UnsubscribeQuestFinishIndicator() {
    // The exchange lowers the flag and tells whether it was up, so a second call removes nothing.
    if (!std::exchange(bubbleState->subscribedQuestFinishIndicator, false)) return;
    // A later subscription then starts from "not ready", as a new view does.
    bubbleState->lastReadyToFinishQuest = false;
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) {
        player->GetInventory()->OnItemsAdd.Remove(this, Method<&Wgo::HandleQuestItemsChanged>);
        player->GetInventory()->OnItemsRemove.Remove(this, Method<&Wgo::HandleQuestItemsChanged>);
        player->OnGameResChanged.Remove(this, Method<&Wgo::HandleQuestInputsChanged>);
    }
    // The day event does not belong to the player, so it is released even when he is already gone;
    // otherwise it would keep a handler for this view.
    EnvironmentEngine::OnNewDayStarted.Remove(this, Method<&Wgo::HandleNewDayStarted>);
}

// The event's arguments are dropped, here and in the next handler: readiness is worked out afresh
// from the save.
void Wgo::HandleQuestItemsChanged(const List<Ref<Item>>&) { HandleQuestInputsChanged(); }

void Wgo::HandleNewDayStarted(int) { HandleQuestInputsChanged(); }

void Wgo::HandleQuestInputsChanged() {
    // The stored state may go stale while the view is out of sight. AddInteractionHint brings it
    // up to date at the next draw.
    if (!isVisible) return;
    const bool ready = IsQuestReadyAt(*data);
    // Picking up an item that makes no difference to the quest leaves the state equal, and no
    // redraw is asked for.
    if (ready == bubbleState->lastReadyToFinishQuest) return;
    bubbleState->lastReadyToFinishQuest = ready;
    DrawWidgets();
}

// The widget list

// Gathers the widgets of one bubble, in the order in which they stack.
class WgoWidgetList {
public:
    // The record is dereferenced here, so the caller must have checked it, as GetWidgetData does.
    // View and list are held by reference, so this helper must not outlive the call that made it.
    WgoWidgetList(Wgo& view, Widgets& widgets) : view(view), data(*view.data), widgets(widgets) {}

    void AddVendorOrders();
    void AddHp();
    void AddCounters();
    void AddCraft();
    void AddInteractionHint();
    void AddZone();

private:
    // The keeper at the object reads, under its key hint, what the signs above it wait for; none while they are
    // silent or the hint already says it.
    // Notes that the rows above had no room for come first.
    Ref<UIInteractionHintRowWidgetData> SignNote(const InteractionInfos& shown, List<std::string> notesPastTheRows,
                                                 bool targeted) const;
    List<std::string> SignLines() const;

    Wgo& view;
    WgoData& data;
    Widgets& widgets;
};

List<Ref<MireWidgetDataBase>> Wgo::GetWidgetData() {
    Widgets widgets;
    // A missing or hidden record gives an empty list, and the helper below is not built.
    if (!data || data->IsHidden()) return widgets;

    WgoWidgetList list(*this, widgets);
    list.AddVendorOrders();
    WorkbenchAdditionWorldIconPresenter::State state;
    if (WorkbenchAdditionWorldIconPresenter::TryGet(data->UniqueId(), state))
        widgets.Add(New<UIWorkbenchAdditionWorldIconWidgetData>(state.IconId, state.IsInRange));
    if (ShouldShowConveyorNoPowerIcon()) widgets.Add(New<UIConveyorNoPowerIconWidgetData>());
    if (ShouldShowZombieNoStorageIcon()) widgets.Add(New<UIZombieNoStorageIconWidgetData>());
    if (ZombieDeliveryIndication::ShouldShowNoCaretakerAssigned(data))
        widgets.Add(UIWorkbenchAdditionWorldIconWidgetData::StationWithoutCaretaker());
    list.AddHp();
    list.AddCounters();
    list.AddCraft();
    // Comes after the status, counter and craft widgets because it reads their signs back from the
    // list. Moved up, it would miss the signs added after it.
    list.AddInteractionHint();
    list.AddZone();
    return widgets;
}

void WgoWidgetList::AddVendorOrders() {
    // The id is tested first, so orders are created only for objects meant to display them; if
    // that fails, nothing is added.
    if (!UIVendorOrdersWorldWidgetData::IsDisplayWgo(data.id)) return;
    Ref<UIVendorOrdersWorldWidgetData> orders;
    if (UIVendorOrdersWorldWidgetData::TryCreate(view.data, orders)) widgets.Add(orders);
}

void WgoWidgetList::AddHp() {
    const Ref<HPComponent> hp = data.HpComponent();
    const Ref<WGODef> definition = data.Definition();
    if (!hp || (definition && definition->hasInfiniteHp)) return;
    // A bar needs earlier damage and some health left: 35 of 50 shows one, an untouched 50 of 50
    // does not. At 0 it shows only if the first hit took everything, which is what
    // firstDamageWasMax records.
    const bool damaged = hp->WasDamagedAtLeastOnce() && hp->Hp() > 0;
    if (!damaged && !hp->firstDamageWasMax) return;
    hp->firstDamageWasMax = false;  // a one-hit kill shows its bar once

    if (!view.isActiveCombatant) {
        widgets.Add(New<HpBarWidgetData>(hp));
        return;
    }
    float width = HpBarSimpleWidgetData::DEFAULT_WIDTH;
    float height = HpBarSimpleWidgetData::DEFAULT_HEIGHT;
    const Ref<WgoPart>& mainPart = view.mainWgoPart;
    // Width and height are overridden separately, so a part that sets only one of them keeps the
    // default for the other.
    if (const Ref<HpWidgetDataCustomParameters> custom =
            mainPart ? mainPart->GetComponent<HpWidgetDataCustomParameters>() : nullptr) {
        float value = 0;
        if (custom->GetCustomWidthIfHasSet(value)) width = value;
        if (custom->GetCustomHeightIfHasSet(value)) height = value;
    }
    // Each team other than the wild zombies gets the ally look.
    const auto sprite = view.GetTeamType() == Wgo::TeamType::WildZombie ? HpBarSimpleWidgetData::SpriteType::Enemy
                                                                        : HpBarSimpleWidgetData::SpriteType::Ally;
    widgets.Add(New<HpBarSimpleWidgetData>(hp, width, height, sprite));
}

void WgoWidgetList::AddCounters() {
    std::string icon;
    int count = 0;
    // An id without a text gives an empty name, so the raw id is not shown to the player.
    const std::string name = MireLocBase::HasL(data.id) ? MireLocBase::L(data.id) : std::string();
    // The two counters can share these variables: the fuel query resets both on entry, and the
    // gear query fills both whenever it returns true.
    if (view.TryGetFuelContainerStoredItem(icon, count)) {
        widgets.Add(
            New<UIQualityTooltipWidgetData>(icon, std::to_string(count), name, MireLocBase::L("counter_fuel", count)));
    }
    if (view.TryGetPowerSourceGearOutput(icon, count)) {
        widgets.Add(
            New<UIQualityTooltipWidgetData>(icon, std::to_string(count), name, MireLocBase::L("counter_power", count)));
    }

    const Ref<WGODef> definition = data.Definition();
    if (!definition || definition->interactionType != WGODef::InteractionType::PanicReductionMachine) return;
    const int daysLeft = PanicReductionMachine::DaysLeft();
    // With no days left the machine shows no row at all, not a row with a zero.
    if (daysLeft > 0)
        widgets.Add(New<UIQualityTooltipWidgetData>(std::string(), MireLoc::L("ui_map_craft_days_left", daysLeft)));
}

void WgoWidgetList::AddCraft() {
    // A stalled craft shows the missing caretaker in place of its hint, hence the early return.
    if (ZombieDeliveryIndication::IsCraftStalledWithoutCaretaker(view.data)) {
        widgets.Add(UIWorkbenchAdditionWorldIconWidgetData::NoCaretakerInZone());
        return;
    }
    const Ref<CraftComponent> craft = data.CraftComponentIfMade();
    const Ref<CraftElement> element = craft ? As<CraftElement>(craft->CurrentCraftElement()) : nullptr;
    // No current element, one without a definition and a hidden craft all end here, so the lines
    // below can rely on the element.
    if (!element || !element->Definition() || element->Definition()->isHidden) return;
    const Ref<CraftParamsData> params = element->ParamsData();
    // Growing garden crafts get no craft hint from this list.
    if (params && params->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing) return;
    if (ShowsCraftHint(*craft)) widgets.Add(New<UICraftHintWidgetData>(craft));
}

void WgoWidgetList::AddInteractionHint() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const bool hintsOn = player && player->IsControlsEnabledForInteractionHints();
    const bool questReady = IsQuestReadyAt(data);
    // Stored before the early returns below, so even a draw that shows no hint updates the state
    // against which HandleQuestInputsChanged compares.
    view.bubbleState->lastReadyToFinishQuest = questReady;
    const Ref<IWGOInteractionHandler>& interactionHandler = view.interactionHandler;
    if (!interactionHandler || !data.IsInteractable()) return;
    // While the object speaks, its line is what the player reads; the prompt would lie over it. Its last word said to
    // the keeper free again, he reads both, and the line hangs clear of the prompt.
    const bool lastWordToAFreeKeeper = hintsOn && UIDialogBubble::IsLastWordOnScreen(view.data);
    if (UIDialogBubble::IsSpeakerOnScreen(view.data) && !lastWordToAFreeKeeper) return;

    // An object the player is working on counts as targeted even when the interaction component
    // does not name it.
    const bool targeted = view.IsUnderPlayerInteraction() || (player && player->IsWorkingOn(&view));
    // So would the keeper's own word on it, such as why he will not ring the bell yet.
    if (targeted && UIDialogBubble::IsSpeakerOnScreen(player)) return;
    // The handler is asked only about a targeted object, and either of its two interactions is
    // enough.
    const bool hasInteraction =
        targeted && (interactionHandler->HasInteraction(player) || interactionHandler->HasInteraction2(player));
    const bool hasEvents = !data.EventsIfMade().IsEmpty();
    // There are three reasons to offer something: events or a ready quest, which both need hints
    // to be on, and an interaction with the targeted object, which does not. So with hints off, a
    // targeted station that has an interaction still shows its prompt.
    const bool offers = (hasEvents && hintsOn) || hasInteraction || (hintsOn && questReady);
    // An object with nothing to do may still say, to the keeper at it, what it waits for.
    const bool notesOnly = !offers && targeted && hintsOn;
    if (!offers && !notesOnly) return;

    const Ref<IInteractionHandler> handler = As<IInteractionHandler>(interactionHandler);
    if (!handler) return;
    InteractionInfos shown;
    for (const InteractionInfo& info : handler->GetInteractionInfos().list) {
        // An entry with neither text nor icon would make an empty row.
        if (info.text.empty() && info.customIconId.empty()) continue;
        // When the object offers nothing, its actions are left out and only the notes remain.
        if (notesOnly && !info.isNote) continue;
        shown.Add(info);
    }

    // A way out already says where it leads.
    const Ref<WGODef> definition = data.Definition();
    if (!definition || definition->teleportDestinationWgoIds.IsEmpty()) shown.NameTheObjectInTheFirstAction(data.id);
    // The hint holds two rows; a note past them, such as why the carried zombie cannot work here, is said under them
    // with the signs' words rather than lost.
    List<Ref<UIInteractionHintRowWidgetData>> rows;
    List<std::string> notesPastTheRows;
    for (const InteractionInfo& info : shown.list) {
        // Only notes are moved out. With two rows, "action, action, note" puts the note under the
        // hint, while "note, action" keeps both as rows. An action past the limit still goes into
        // the rows.
        if (info.isNote && rows.Count() >= UIInteractionHintWidgetData::MAX_ROWS) {
            notesPastTheRows.Add(info.text);
        } else {
            rows.Add(New<UIInteractionHintRowWidgetData>(info));
        }
    }
    const Ref<UIInteractionHintRowWidgetData> signNote = SignNote(shown, notesPastTheRows, targeted);
    // With no row of its own, the hint uses the sign note as its first row, so the words are not
    // lost for want of something to hang under.
    if (rows.IsEmpty() && signNote) rows.Add(signNote);
    if (rows.IsEmpty()) return;
    const auto hint = New<UIInteractionHintWidgetData>(std::move(rows));
    // A note that already serves as the first row is not attached beneath itself again. The hint
    // is asked because the rows have been moved into it. Without a note this passes null.
    if (hint->RowData1() != signNote) hint->SetSignRowData(signNote);
    widgets.Add(hint);
}

// A zombie at work stands where the keeper would stand at its station, and is what his key then serves: its hint
// also tells what the signs over that station wait for.
List<std::string> WgoWidgetList::SignLines() const {
    // Reads the signs of the widgets gathered so far for this bubble, so its result depends on
    // when it is called.
    List<std::string> lines = StationSignText::OfSigns(widgets);
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(view.data);
    const Ref<WgoData> station = zombie ? zombie->AttachedWgoData() : nullptr;
    const Ref<Wgo> stationView = station ? GameScene::GetWgoViewGlobal(station->UniqueId()) : nullptr;
    // Without a view of the station only this object's own lines count. A station that is this
    // view itself is passed over, since asking it for its widgets could lead back here.
    if (!stationView || stationView == &view) return lines;
    // Has the station build its whole widget list, with the effects that has on its stored state,
    // and keeps just the lines not found above.
    for (std::string line : StationSignText::OfSigns(stationView->GetWidgetData())) {
        if (!lines.Contains(line)) lines.Add(std::move(line));
    }
    return lines;
}

// The lines come in a fixed order: notes that found no row, advice about tools, then the signs.
// The advice comes before the signs because it decides which of them are still worth saying.
Ref<UIInteractionHintRowWidgetData> WgoWidgetList::SignNote(const InteractionInfos& shown,
                                                            List<std::string> notesPastTheRows, bool targeted) const {
    List<std::string> lines = std::move(notesPastTheRows);
    // A row locked for a tool that is not on the belt shows the lock and the tool alone; this says what to do. The
    // station's own sign for that tool then says nothing new. With his hands too full for any tool, the belt is not
    // what stops him, and the box would only hang over the things around.
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // Without a keeper the hands count as free, so the tool advice is still given.
    const bool couldTakeUpATool = !keeper || !keeper->HasHandsTooFullForATool();
    List<std::string> toolSignsSaid;
    for (const InteractionInfo& info : shown.list) {
        // Passes over entries that need no tool, entries whose tool is on the belt, and, with
        // hands too full, all of them.
        if (info.equippedItemType == ItemType::None || info.isItemEquipped || !couldTakeUpATool) continue;
        std::string line = WhatToDoForTheTool(info.equippedItemType);
        if (!lines.Contains(line)) lines.Add(std::move(line));
        // Keeps the sign's finished text so that it can be recognised below. The match is by whole
        // string, so it holds only while the sign builds its line from the same key and tool name.
        toolSignsSaid.Add(MireLocBase::L("sign_needs_tool", ZombieWorkNeedText::ToolName(info.equippedItemType)));
    }
    if (targeted) {
        for (const std::string& line : SignLines()) {
            const bool alreadySaid = shown.list.Any([&](const InteractionInfo& info) { return info.text == line; });
            // A line is added only if no row shows it, the tool advice does not replace it and it
            // is not in the note yet. For a row locked for an axe, the advice about the axe stays
            // and the sign asking for one is dropped.
            if (!alreadySaid && !toolSignsSaid.Contains(line) && !lines.Contains(line)) lines.Add(line);
        }
    }
    std::string note;
    for (const std::string& line : lines) {
        // The break goes before each line but the first, so two lines give "A\nB" with no empty
        // line at either end.
        if (!note.empty()) note += "\n";
        note += line;
    }
    // Null stands for "nothing to say", and the caller relies on it to leave the hint without a
    // note.
    return note.empty() ? nullptr : New<UIInteractionHintRowWidgetData>(InteractionInfo::Note(std::move(note)));
}

void WgoWidgetList::AddZone() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WorldZoneData> playerZone = player ? player->currentWorldZoneData : nullptr;
    // The zone's quality shows only while the player is in the same zone as the object. The null
    // test comes first, since otherwise a player and an object both outside any zone would match.
    if (!playerZone || playerZone != data.GetWorldZoneData()) return;
    for (const Ref<MireWidgetDataBase>& widget : view.worldZoneWidgetsData) widgets.Add(widget);
}

// Zone widgets

void Wgo::SetWorldZoneWidgets(const Ref<WorldZoneData>& zone) {
    // Cleared before the checks, so each early return leaves no widgets behind. Passing no zone is
    // therefore the way to remove them.
    worldZoneWidgetsData.Clear();
    if (!zone || zone->id.empty()) return;
    const Ref<WorldZoneDef> zoneDefinition = zone->Definition();
    const Ref<WGODef> definition = data->Definition();
    if (!zoneDefinition || zoneDefinition->displayType == WorldZoneDef::DisplayType::None) return;
    // Both sides must agree: the zone has to have a display type, and the object's definition has
    // to ask for its quality to be shown.
    if (!definition || definition->qualityDisplayType != WGODef::QualityDisplayType::Show) return;
    worldZoneWidgetsData.Add(New<UIQualityTooltipWidgetData>(zoneDefinition->qualityIcon, data));
}

void Wgo::HideWorldZoneWidgets() {
    // The widgets stay in the list, so the next draw with the player in the zone brings them back.
    for (const Ref<MireWidgetDataBase>& widget : worldZoneWidgetsData)
        WgoBubbleDisplayHandler::HideWidget(this, widget);
}

void Wgo::TryDrawNpcWidget() {
    const Ref<WGODef> definition = data->Definition();
    // Only an object whose definition names a reputation resource has this widget.
    if (!definition || definition->repResName.empty()) return;
    const Ref<UINpcWidgetData> npc = New<UINpcWidgetData>();
    npc->NpcId = data->id;
    if (const Ref<UINpcWidget> widget = GUIElements::Instance()->NpcWidget()) widget->Draw(npc);
}

// Widget inputs

bool Wgo::ShouldShowConveyorNoPowerIcon() const {
    // Tests the record itself before looking up its zone: it must be a conveyor cell with a
    // definition and not a temporary object.
    if (!data || !data->Definition() || data->id != CONVEYOR_CELL_ID || data->isTempObject) return false;
    const Ref<WorldZoneData> zone = data->GetWorldZoneData();
    if (!zone || zone->id != MireConsts::CONVEYOR_WORLD_ZONE_ID) return false;
    const Ref<MainGame> game = MainGame::Instance();
    // Without a game or a conveyor system there is no lack of power to report, so no icon.
    return game && game->conveyorSystem && !game->conveyorSystem->HasEnoughPower();
}

bool Wgo::ShouldShowZombieNoStorageIcon() const {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    return zombie && zombie->ShouldShowNoStorageIcon();
}

bool Wgo::TryGetFuelContainerStoredItem(std::string& itemId, int& count) {
    itemId.clear();
    count = 0;
    const Ref<WGODef> definition = data ? data->Definition() : nullptr;
    if (!definition || !definition->isFuelContainer) return false;
    // The definition's own fuel item wins; the search through the crafts runs only when it names
    // none.
    itemId = definition->fuelItemId.empty() ? GetCachedFuelContainerItemId() : definition->fuelItemId;
    if (itemId.empty()) return false;
    const Ref<Item> container = data->GetInventory() ? data->GetInventory()->Data() : nullptr;
    // A container holding 12 of the item gives 12. A missing or empty one gives 0, and the method
    // still returns true.
    count = container ? container->GetTotalCountInInventory(itemId) : 0;
    return true;
}

std::string Wgo::GetCachedFuelContainerItemId() {
    // A flag of its own marks the search as done, because an empty id is also a valid result:
    // without it, an object with no fuel craft would be searched again at each draw.
    if (bubbleState->fuelContainerItemIdResolved) return bubbleState->cachedFuelContainerItemId;
    // Returns before the flag is raised, so the search can still be made once there is a record.
    if (!data) return {};

    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    const Ref<KnowledgeSystem> knowledge = save ? save->knowledgeSystem : nullptr;
    for (const Ref<CraftDefBase>& craft : balance->craftsInCache.GetOrDefault(data->CraftableObjectId())) {
        const Ref<CraftDef> fuelCraft = As<CraftDef>(craft);
        if (!fuelCraft || !fuelCraft->isFuelCraft || !fuelCraft->FuelItemDef()) continue;
        // Without a save or its knowledge system no craft is held back by the black list.
        if (knowledge && knowledge->blackListCrafts.Contains(fuelCraft->id)) continue;
        bubbleState->cachedFuelContainerItemId = fuelCraft->FuelItemDef()->id;
        // The first fitting craft in list order decides. The result is then kept, so a later
        // change to the black list does not alter it.
        break;
    }
    bubbleState->fuelContainerItemIdResolved = true;
    return bubbleState->cachedFuelContainerItemId;
}

bool Wgo::TryGetPowerSourceGearOutput(std::string& iconName, int& count) const {
    const Ref<WGODef> definition = data ? data->Definition() : nullptr;
    if (!definition || definition->conveyorType != ConveyorElementType::PowerSource) return false;

    const Ref<WorldZoneData> zone = data->GetWorldZoneData();
    const Ref<WorldZoneDef> zoneDefinition = zone ? zone->Definition() : nullptr;
    // The zone's quality icon is preferred; the gear stands in when there is no zone, no
    // definition or no icon.
    iconName = zoneDefinition && !zoneDefinition->qualityIcon.empty() ? zoneDefinition->qualityIcon
                                                                      : std::string(POWER_SOURCE_GEAR_ICON);
    // The source and each extension are made whole before they are added, so fractions do not
    // carry over from one to another. A source of 4 with extensions of 2 and 3 gives 9.
    count = Math::ToInt(data->Quality());
    for (const SGuid& extensionId : data->AttachedWorkbenchExtensions()) {
        // An attached id whose record cannot be found adds nothing to the sum.
        if (const Ref<WgoData> extension = MainGame::GetWorldData()->GetWgoData(extensionId))
            count += Math::ToInt(extension->Quality());
    }
    return true;
}

void Wgo::Editor_Talk() {
    // Text that is empty or made up only of spaces, tabs and line breaks counts as blank and gives
    // way to the default.
    const bool blank = editorTalkText.find_first_not_of(" \t\n") == std::string::npos;
    PhraseData phrase;
    phrase.npcWgoData = data;
    phrase.text = blank ? std::string(DefaultTalkText) : editorTalkText;
    Bubble::Talk(std::move(phrase));
}

}  // namespace hollowmere
