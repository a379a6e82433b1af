/*
 * Carries a station through its crafts: queueing, start, progress and end. The start sets
 * parameters, clears the star flags and moves the first items; progress pays out resources per
 * succeeded tick; the end hands out parameters, tech points and results, and may replace the
 * station itself. Item moves go through TransferTarget, except for crafts on a body, which
 * WgoAutopsy handles. The same code also builds the list of inventories that a craft may draw on,
 * where the order of adding sets which comes first.
 */
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CrematoriumCremation.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/MultiInventory.h"
#include "game/items/OutputItems.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/rendering/WorldFX.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataAutopsy.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// As the replacement of a craft: the object goes and nothing takes its place.
constexpr std::string_view NO_OBJECT = "0";

// Where a craft puts items into its own object: the inventory, or a body or a bag that lies in it.
class TransferTarget {
public:
    // The container is read only for the two nested destinations. Callers turn away
    // TransferDestination::None before they get here, since it would be treated like the station's
    // own inventory.
    TransferTarget(Ref<WgoData> owner, TransferDestination destination, std::string container)
        : owner(std::move(owner)), destination(destination), container(std::move(container)) {}

    // Adds what fits, item by item, when the whole list does not. Real items that find no room fall at the station;
    // fuel does not, as the drop system never drops it: what the station has no room for burns away.
    void Add(const List<Ref<Item>>& items) const {
        // The list is tried as a whole first. If that fails nothing has been added, so the loop
        // can start from full items.
        if (items.IsEmpty() || AddAll(items)) return;
        // Asked once before the loop, so that a missing container is not reported again for each
        // item.
        const bool hasContainer = HasContainer();
        for (const Ref<Item>& item : items) {
            if (hasContainer && !item->IsEmpty()) AddOne(item);
            // Checks the item itself and not a result of AddOne, because part of it may have gone
            // in. Of 5 pieces with room for 3 in the station, 3 are stored and the other 2 are
            // left here.
            if (!item->IsEmpty()) LeaveAtStation(item);
        }
    }

    // Returns what was taken out; the caller either drops it or lets it go.
    List<Ref<Item>> Remove(const List<Ref<NeedItemData>>& needs) const {
        const Ref<Inventory> inventory = owner->GetInventory();
        if (destination == TransferDestination::ItemInside) {
            return inventory->RemoveItemsFromNestedItemById(container, needs, owner);
        }
        if (destination == TransferDestination::GroupItemInside) {
            return inventory->RemoveItemsFromNestedItemByGroupId(container, needs, owner);
        }
        return inventory->RemoveItems(needs, owner);
    }

private:
    // All or nothing.
    bool AddAll(const List<Ref<Item>>& items) const {
        const Ref<Inventory> inventory = owner->GetInventory();
        if (destination == TransferDestination::ItemInside) {
            return inventory->AddItemsToNestedItemById(container, items);
        }
        if (destination == TransferDestination::GroupItemInside) {
            return inventory->AddItemsToNestedItemByGroupId(container, items);
        }
        return inventory->AddItemsToInventory(items);
    }

    // A missing body or bag has been reported by the list add already.
    bool HasContainer() const {
        const Ref<Inventory> inventory = owner->GetInventory();
        if (destination == TransferDestination::ItemInside) return !inventory->GetItemById(container)->IsEmpty();
        if (destination == TransferDestination::GroupItemInside) {
            return !inventory->GetItemByGroupId(container)->IsEmpty();
        }
        return true;
    }

    // The station takes as many pieces as it has room for; a body or a bag takes the item whole or not at all.
    void AddOne(const Ref<Item>& item) const {
        // A refusal needs no answer here: the item then keeps its count, and Add sees that it is
        // not empty.
        if (destination != TransferDestination::Wgo) {
            AddAll({item});
            return;
        }
        // Each round that stores some pieces gives the rest a new unique id, so that stored and
        // remaining pieces do not share one. The loop ends when nothing is left or the inventory
        // takes no more.
        const Ref<Inventory> inventory = owner->GetInventory();
        while (!item->IsEmpty() && inventory->AddItemToInventory(item)) item->RenewUniqueIdOfRest();
    }

    // Like a full add, this leaves the craft's own item empty, so that nothing can be given out twice.
    void LeaveAtStation(const Ref<Item>& item) const {
        // Definition and unique id are read before the split, which empties the item.
        const Ref<ItemDef> definition = item->Definition();
        const SGuid identity = item->UniqueId();
        const Ref<Item> rest = item->Split(item->Count(), true);
        // Returns only after the split, so burnt fuel too is gone from the craft's item.
        if (definition && definition->isFuel) return;
        rest->SetUniqueId(identity);
        owner->MakeDrop(rest);
    }

    Ref<WgoData> owner;
    TransferDestination destination;
    std::string container;  // an item id or a group id
};

// What the station has no room for falls at its feet.
void AddRolledItems(WgoData& station, const List<Ref<ItemCount>>& rolled) {
    for (const Ref<Item>& item : OutputItems::MakeOutput(rolled)) {
        // The result is not needed, since the count that remains in the item tells what did not
        // fit.
        station.GetInventory()->AddItemToInventory(item);
        if (!item->IsEmpty()) station.MakeDrop(item);
    }
}

// Puts items in before it takes any out, so the drop list can also name things that this very
// craft has just added.
void TransferAtStart(const Ref<WgoData>& station, const CraftDef& craft, CraftElementBase& element) {
    if (craft.transferDestinationStart == TransferDestination::None) return;

    const TransferTarget target(station, craft.transferDestinationStart, craft.destinationItemStart);
    if (craft.transferNeedsToDestinationOnStart) target.Add(element.CraftInput());
    target.Add(OutputItems::MakeOutput(element.PreToWgoOnStartItems()));
    WgoDrops::MakeDrop(*station, target.Remove(craft.dropFromWgoItemsStart));
}

void TransferAtEnd(const Ref<WgoData>& station, const CraftDef& craft, CraftElementBase& element) {
    if (craft.transferDestinationEnd == TransferDestination::None) return;

    const TransferTarget target(station, craft.transferDestinationEnd, craft.destinationItemEnd);
    // The order matters: input and rolled items go in, then removeItemsFromWgo destroys its share,
    // and only what is still there can be dropped by the last step.
    if (craft.transferNeedsToDestinationOnFinish) target.Add(element.CraftInput());
    target.Add(OutputItems::MakeOutput(element.PreToWgoOnFinishItems()));
    // The removed items are not kept, so they vanish, unlike those of the next line.
    target.Remove(craft.removeItemsFromWgo);
    WgoDrops::MakeDrop(*station, target.Remove(craft.dropFromWgoItemsEnd));
}

bool IsSpawner(const WgoData& wgoData) { return wgoData.Definition()->wgoGroup == "spawner"; }

// A spawner does not change before the player's eyes. The spawn system ends its craft again later.
bool TryDeferCraftEnd(const Ref<WgoData>& wgoData, const Ref<CraftElementBase>& element) {
    if (!IsSpawner(*wgoData)) return false;

    const Ref<WgoDelayedSpawnSystem> spawns = MainGame::Instance()->wgoDelayedSpawnSystem;
    // A spawner that is already waiting passes, so the later call by the spawn system really ends
    // the craft instead of putting it off again. One that may spawn right now passes too.
    if (spawns->Contains(wgoData) || spawns->CanSpawn(wgoData)) return false;
    spawns->Add(wgoData, element);
    return true;
}

// Writes all three flags each time, with 0 for those not reached. Each level includes the lower
// ones: if the best output has quality 2, gold is 0 while silver and bronze are 1. An empty output
// clears them all.
void SetStarFlags(WgoData& station, const List<Ref<ItemCount>>& output) {
    const auto hasQuality = [&](int quality) {
        return output.Any(
            [&](const Ref<ItemCount>& entry) { return entry->Def() && entry->Def()->quality == quality; });
    };
    const bool gold = hasQuality(3);
    const bool silver = gold || hasQuality(2);
    const bool bronze = silver || hasQuality(1);

    station.SetGameRes(REACHED_GOLD, gold);
    station.SetGameRes(REACHED_SILVER, silver);
    station.SetGameRes(REACHED_BRONZE, bronze);
}

struct TechPoints {
    int red;
    int green;
    int blue;
};

// The amounts are expressions evaluated against the station, so they can depend on its state at
// that moment. Mixes come through here too, as their definition is also a CraftDef.
TechPoints EvaluateTechPoints(const CraftDef& craft, const Ref<WgoData>& station) {
    return {craft.techRed->EvaluateInt(station), craft.techGreen->EvaluateInt(station),
            craft.techBlue->EvaluateInt(station)};
}

void FinishSurvey(const Ref<WgoData>& station, const SurveyDef& survey, CraftElementBase& element) {
    WgoDrops::DoTechPointsReward(*station, survey.techRed, survey.techGreen, survey.techBlue);
    station->EvaluateOnCraftEndExpressions(survey.onCraftEndExpressions);
    // Other surveys put no items into the station; their gain is points and expressions.
    if (survey.isScienceFuelCraft) {
        station->GetInventory()->AddItemsToInventory(OutputItems::MakeOutput(element.PreOutputItems()));
    }
}

void FinishMix(const Ref<WgoData>& station, const CraftElementBase& element) {
    // The craft id of a mix element doubles as the key of its definition.
    const Ref<AlchemyMixDef> mix = GameBalance::GetAlchemyMixDef(element.CraftId());
    RunningSave()->knowledgeSystem->DiscoverAlchemyMix(mix);

    const TechPoints points = EvaluateTechPoints(*mix, station);
    WgoDrops::DoTechPointsReward(*station, points.red, points.green, points.blue);
    station->EvaluateOnCraftEndExpressions(mix->onCraftEndExpressions);
}

// Those of an automatic craft wait in the station until someone collects its output.
void GrantTechPoints(const Ref<WgoData>& station, const CraftDef& craft) {
    const TechPoints points = EvaluateTechPoints(craft, station);
    if (craft.isAuto) {
        // Added and not set, so that points of several crafts pile up: two crafts of 2 red each
        // leave 4 waiting.
        station->AddGameRes(TECH_RED, points.red);
        station->AddGameRes(TECH_GREEN, points.green);
        station->AddGameRes(TECH_BLUE, points.blue);
    } else {
        WgoDrops::DoTechPointsReward(*station, points.red, points.green, points.blue);
    }
}

// A craft on a body goes to its own handler and gets no TransferAtEnd, so its transfer lists for
// the end have no effect.
void ApplyResult(const Ref<WgoData>& station, const Ref<CraftDef>& craft, const Ref<CraftElementBase>& element) {
    switch (craft->autopsyTypeCraft) {
        case AutopsyTypeCraft::None: return TransferAtEnd(station, *craft, *element);
        case AutopsyTypeCraft::ExtractOrgan:
            return WgoAutopsy::DefineResultForExtractOrganCraft(*station, craft, element);
        case AutopsyTypeCraft::InsertOrgan:
            return WgoAutopsy::DefineResultForInsertOrganCraft(*station, craft, element);
        case AutopsyTypeCraft::ChangeOrgan:
            return WgoAutopsy::DefineResultForChangeOrganCraft(*station, craft, element);
        case AutopsyTypeCraft::PocketExtract:
            return WgoAutopsy::DefineResultForExtractItemFromPocketCraft(*station, craft, element);
        case AutopsyTypeCraft::Embalm:
            // An embalming that consumes its item adds nothing to the body here.
            if (!craft->ConsumesEmbalmItem()) WgoAutopsy::DefineResultForInsertToPocketCraft(*station, craft, element);
            return;
    }
}

// Zombie types outside these three are not told.
void NotifyZombieOfCraftEnd(const Ref<ZombieWgoData>& zombie, const Ref<CraftElementBase>& element) {
    switch (zombie->GetZombieType()) {
        case ZombieType::Quarryman: return zombie->QuarrymanOnAttachedWgoCraftEnd(element);
        case ZombieType::ConveyorCrafter: return zombie->ConveyorCrafterOnAttachedWgoCraftEnd(element);
        case ZombieType::Crafter: return zombie->CrafterOnAttachedWgoCraftEnd(element);
        default: return;
    }
}

// A player who is in the zone lends the bag to its stations. As the worker, the bag is in the list already.
void AddPlayerAsBystander(MultiInventory& stores, const Ref<WorldZoneData>& zone, const Ref<IWorker>& worker) {
    const Ref<PlayerData> playerData = MainGame::GetPlayerData();
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Without the last test a working player's bag would be added twice, once as worker and once
    // as bystander.
    if (playerData && playerData->CurrentWorldZoneData() == zone && player && worker != player) {
        stores.Add(playerData->inventory);
    }
}

}  // namespace

// Gives 0 when the object has no definition.
float WgoData::AutoCraftTickDuration() {
    const Ref<WGODef> definition = Definition();
    return definition ? definition->autocraftTickDuration->EvaluateFloat(this) : 0;
}

CraftableType WgoData::GetCraftableType() const {
    const Ref<WGODef> definition = Definition();
    const bool isOnConveyor = definition && definition->conveyorType == ConveyorElementType::Workbench;
    return isOnConveyor ? CraftableType::ConveyorWorkbench : CraftableType::Regular;
}

void WgoData::OnAddToQueue(Ref<CraftElementBase> craftElement) {
    // Surveys, mixes and other elements that are no CraftElement run no rules on queueing.
    if (const auto plain = As<CraftElement>(craftElement))
        RunRules(plain->Definition()->onCraftAddQueueExpressions, this);
}

void WgoData::OnCraftStart(Ref<CraftElementBase> craftElement) {
    // Raises no event, unlike SetGameRes.
    const GameRes& toSet = craftElement->Def()->setWgoParamsOnStart;
    const GameRes& toAdd = craftElement->Def()->addWgoParamsOnStart;
    if (!toSet.TypesList().IsEmpty()) GetGameRes().Set(toSet);
    if (!toAdd.TypesList().IsEmpty()) GetGameRes().Add(toAdd);
    // Wipes the stars of the previous craft, so that they do not show during this one.
    SetStarFlags(*this, {});
    AddRolledItems(*this, craftElement->PreToWgoOnStartItems());

    if (const Ref<CraftElement> plain = As<CraftElement>(craftElement)) {
        const Ref<CraftDef> craft = plain->Definition();
        RunRules(craft->onCraftStartExpressions, this);
        // Runs after the start expressions, so the transfer meets the station as those have left
        // it.
        TransferAtStart(this, *craft, *plain);
        // A craft can start with ticks already succeeded. Counting them from 0 pays out their
        // steps now.
        if (plain->SucceededProgressTicks() >= 1) OnSuccessfulTicksChange(0, plain->SucceededProgressTicks(), plain);
    }
    // A sermon receives its finish items already at the start, as OnCraftEnd transfers them only
    // for plain crafts.
    if (Is<CraftElementSermon>(craftElement)) AddRolledItems(*this, craftElement->PreToWgoOnFinishItems());
}

// Covers the ticks after startTick up to and including endTick, so adjoining ranges pay each step
// once. A step at tick 5 is paid by a change from 3 to 5, but not by the next one from 5 to 7.
void WgoData::OnSuccessfulTicksChange(int startTick, int endTick, Ref<CraftElementBase> craftElement) {
    const Ref<CraftElement> plain = As<CraftElement>(craftElement);
    if (!plain) return;

    for (const GameResPerProgress& step : plain->Definition()->gameresPerSuccessfulProgress) {
        if (startTick < step.sucessfulProgressTick && step.sucessfulProgressTick <= endTick) AddGameRes(step.gameRes);
    }
}

void WgoData::OnCraftEnd(Ref<CraftElementBase> craftElement) {
    // Must come before any change, because a deferred end runs this whole method again and would
    // otherwise pay twice.
    if (TryDeferCraftEnd(this, craftElement)) return;

    // Set comes before add: a parameter set to 5 and also listed with 2 to add ends at 7.
    SetGameRes(craftElement->Def()->setWgoParamsOnFinish);
    AddGameRes(craftElement->Def()->addWgoParamsOnFinish);
    // Must precede the result below, since the organ crafts only raise flags on top of these.
    SetStarFlags(*this, craftElement->PreOutputItems());
    if (craftElement->ParamsData()->craftParamsType == CraftParamsData::CraftParamsType::GardenPlanting) {
        SetGameRes("succeded_cells", craftElement->SucceededProgressTicks());
    }

    if (const auto survey = As<CraftElementSurvey>(craftElement)) FinishSurvey(this, *survey->Definition(), *survey);
    if (Is<CraftElementMix>(craftElement)) FinishMix(this, *craftElement);
    if (const auto plain = As<CraftElement>(craftElement)) {
        GrantTechPoints(this, *plain->Definition());
        // A failed craft has still received its parameters and tech points, but gives no result
        // and replaces nothing.
        if (plain->IsFailed()) return;
        FinishPlainCraft(plain->Definition(), plain);
    }

    if (const auto zombie = As<ZombieWgoData>(Worker())) NotifyZombieOfCraftEnd(zombie, craftElement);
}

// The replacement comes last because it can take this object out of the world, while the steps
// before it still work on its inventory and parameters.
void WgoData::FinishPlainCraft(Ref<CraftDef> craft, Ref<CraftElementBase> craftElement) {
    if (!craft->globalScriptOnCraftEnd.empty()) FireEvent(craft->globalScriptOnCraftEnd);
    ApplyResult(this, craft, craftElement);
    EvaluateOnCraftEndExpressions(craft->onCraftEndExpressions);
    if (Definition()->interactionType == WGODef::InteractionType::Crematorium) {
        CrematoriumCremation::FinishZombieCremation(this);
    }
    if (!craft->replaceWgoId.empty()) ReplaceAfterCraft(*craft);
}

void WgoData::ReplaceAfterCraft(const CraftDef& craft) {
    const Ref<WorldData> world = RunningWorld();
    if (craft.replaceWgoId == NO_OBJECT) {
        // A spawner leaves without a death. Any other object runs its death handling first and
        // then drops the callback, so that it cannot be called again.
        if (!IsSpawner(*this)) {
            OnOccuredDeath();
            customDeathCallback = nullptr;
        }
        world->RemoveWgoDataFromGameScene(Ref<WgoData>(this), true);
    } else if (craft.transferDataOnReplace) {
        // The object keeps its data and takes on the new id, so the rules run on this same object.
        world->ChangeWgoData(this, craft.replaceWgoId);
        RunRules(craft.executeOnReplace, this);
    } else {
        // Here another object takes over, and the rules run on that one instead of this.
        RunRules(craft.executeOnReplace, world->ReplaceWgoData(this, craft.replaceWgoId));
    }

    // Uses the position of this object, whichever of the three ways it was replaced.
    if (!craft.worldFxOnReplace.empty()) WorldFX::Spawn(position, craft.worldFxOnReplace);
}

void WgoData::EvaluateOnCraftEndExpressions(const List<Ref<MireExpression>>& expressions) {
    RunRules(expressions, this);
}

// Leaving out the worker gives just the zone, or the station's two inventories if it lies in none.
// Otherwise the order is worker first, then zone, then craft inventory. For a station operated by
// a zombie that is not its current worker, the craft inventory moves to the front.
Ref<MultiInventory> WgoData::GetCraftableMultiInventory(bool excludeWorkerInventory) {
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    const auto ownStores = [this] {
        return New<MultiInventory>(List<Ref<Inventory>>{GetInventory(), CraftInventory()});
    };
    if (excludeWorkerInventory) return zone ? New<MultiInventory>(zone) : ownStores();

    // The inventory of a zombie at work is the craft inventory of its station.
    const Ref<IWorker> worker = Worker();
    const bool isWorkedByZombie = Is<ZombieWgoData>(worker);
    const bool craftInventoryLeads = !isWorkedByZombie && AutoCrafterOrderPlacer::IsOperatedByZombie(this);

    const Ref<MultiInventory> stores = New<MultiInventory>();
    if (craftInventoryLeads) stores->Add(CraftInventory());
    if (worker) stores->Add(worker->WorkerInventory());

    if (zone) {
        stores->Add(New<MultiInventory>(zone));
        // Left out where the list already holds it, as the worker's inventory or as the leading
        // one, so its items are not counted twice.
        if (!isWorkedByZombie && !craftInventoryLeads) stores->Add(CraftInventory());
        AddPlayerAsBystander(*stores, zone, worker);
    } else if (craftInventoryLeads) {
        // The craft inventory is in front already, so only the station's own inventory is missing.
        stores->Add(GetInventory());
    } else {
        stores->Add(ownStores());
    }
    return stores;
}

void WgoData::ProcessReadyToFinishCraft() {
    // The craft is finished first, so that the output and tech points it leaves in the station are
    // handed out by the two lines below.
    GetCraftComponent()->TryFinishCurCraft();
    WgoDrops::MakeDrop(*this, CraftInventory()->Data()->RemoveAllItems());
    WgoDrops::DropStoredTechPoints(*this);
}

void WgoData::NotifyApplyTool(bool isFirstHit) { OnToolTickApply(isFirstHit); }

bool WgoData::IsServicedByZombieOperator() const {
    // A station without a craft component counts as not serviced.
    return craftComponent && craftComponent->IsServicedByZombieOperator();
}

}  // namespace hollowmere
