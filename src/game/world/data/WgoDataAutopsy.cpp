/*
 * Turns a finished craft on a body into changes of the items nested in that body. Organ crafts
 * grade the work by its succeeded ticks, raise the star flags on the table and then swap, take or
 * put in the organ through Body. Pocket crafts skip the grading and work with the item that the
 * craft element carries. Body finds its target by the craft's group id in the table's inventory,
 * so the table must still hold the body when these functions run.
 */
#include "game/world/data/WgoDataAutopsy.h"

#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/progression/PhraseData.h"
#include "game/ui/hud/Bubble.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoDataHelpers.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// The order counts: LogOutcome uses the values 0 to 2 as an index into its words.
enum class Outcome { Failed, Medium, Success };

constexpr char ORGAN_REFUSED_TEXT[] = "player_talk_organ_refused";

// The body that lies on the table during a craft.
class Body {
public:
    Body(const WgoData& table, Ref<CraftDef> craft) : inventory(table.GetInventory()), craft(std::move(craft)) {}

    // False when the body has no room for the item, for one the player put in by hand meanwhile.
    bool Add(const Ref<Item>& item) const {
        return inventory->AddItemsToNestedItemByGroupId(craft->destinationItemEnd, {item});
    }

    // Hands the removed items back, so that the caller decides whether they drop or are gone.
    List<Ref<Item>> Remove(const Ref<NeedItemData>& need) const {
        return inventory->RemoveItemsFromNestedItemByGroupId(craft->destinationItemEnd, {need});
    }

    // Only the main organs leave a mark of bad work.
    void AddMistake() const {
        // Both lookups may give null, for an unknown organ id or an organ without a mistake item;
        // the body then stays as it is.
        const Ref<ItemDef> organ = GameBalance::Me()->GetData<ItemDef>(craft->autopsyItemId);
        const Ref<ItemDef> mistake = organ ? organ->GetMistakeForThisItem() : nullptr;
        if (mistake) Add(New<Item>(mistake->id));
    }

private:
    Ref<Inventory> inventory;
    Ref<CraftDef> craft;
};

// Reaching a level exactly is enough, and gold is tested first. With goldLevel 8 and silverLevel
// 5, 8 ticks give Success, 5 to 7 give Medium and 4 give Failed.
Outcome OutcomeOf(const CraftDef& craft, const CraftElementBase& element) {
    if (element.SucceededProgressTicks() >= craft.goldLevel) return Outcome::Success;
    return element.SucceededProgressTicks() >= craft.silverLevel ? Outcome::Medium : Outcome::Failed;
}

// Raises flags but clears none, so it relies on WgoData::OnCraftEnd having set all three from the
// craft's output just before. Medium raises silver and bronze, Success adds gold.
void RaiseStarFlags(WgoData& table, Outcome outcome) {
    if (outcome == Outcome::Failed) return;
    if (outcome == Outcome::Success) table.SetGameRes(REACHED_GOLD, 1);
    table.SetGameRes(REACHED_SILVER, 1);
    table.SetGameRes(REACHED_BRONZE, 1);
}

void LogOutcome(std::string_view operation, const CraftDef& craft, Outcome outcome) {
    constexpr std::array WORDS{"failed", "medium", "success"};
    Log::Message("#craft# {} Organ Craft:[{}] {} result", operation, craft.id, WORDS[static_cast<int>(outcome)]);
}

// An organ that the body does not take goes back to the keeper when he works the table, or else lies beside it; the
// keeper says why.
void GiveBackRefusedOrgan(WgoData& table, const CraftDef& craft, const Ref<Item>& organ) {
    Log::Message("#craft# Organ Craft:[{0}] the body refused [{1}]", craft.id, organ->ToString());
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const bool keeperWorks = keeper && table.WorkerId() == keeper->GetGuid();
    // The bag is tried only when the player is the worker. With another worker, no player data or
    // a bag that refuses, the organ drops at the table.
    if (!keeperWorks || !keeper->GetInventory()->AddItemToInventory(organ)) table.MakeDrop(organ);
    Bubble::Talk(PhraseData{.isPlayer = true, .text = ORGAN_REFUSED_TEXT, .speechType = SpeechBubbleType::Think});
}

void AddOrGiveBack(WgoData& table, const Body& body, const CraftDef& craft, const Ref<Item>& organ) {
    if (!body.Add(organ)) GiveBackRefusedOrgan(table, craft, organ);
}

}  // namespace

namespace WgoAutopsy {

// The organ leaves the body whatever the outcome. Success drops it, Medium discards it, and Failed
// discards it and puts the mistake item in its place.
void DefineResultForExtractOrganCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase) {
    const Outcome outcome = OutcomeOf(*craftDef, *craftElementBase);
    RaiseStarFlags(table, outcome);
    LogOutcome("Extract", *craftDef, outcome);

    const Body body(table, craftDef);
    const List<Ref<Item>> removed = body.Remove(New<NeedItemData>(craftDef->autopsyItemId, 1));
    if (outcome == Outcome::Success) WgoDrops::MakeDrop(table, removed);
    if (outcome == Outcome::Failed) body.AddMistake();
}

void DefineResultForInsertOrganCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase) {
    const Outcome outcome = OutcomeOf(*craftDef, *craftElementBase);
    RaiseStarFlags(table, outcome);
    LogOutcome("Insert", *craftDef, outcome);

    const Body body(table, craftDef);
    // Made new from the craft's id, as the body has not seen this organ yet. After Medium the body
    // gains neither organ nor mistake.
    if (outcome == Outcome::Success) AddOrGiveBack(table, body, *craftDef, New<Item>(craftDef->autopsyItemId));
    if (outcome == Outcome::Failed) body.AddMistake();
}

// Needs a full success: Medium counts as Failed here, and then the old organ stays, with no flag
// raised and no mistake added.
void DefineResultForChangeOrganCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase) {
    if (OutcomeOf(*craftDef, *craftElementBase) != Outcome::Success) {
        LogOutcome("Change", *craftDef, Outcome::Failed);
        return;
    }
    RaiseStarFlags(table, Outcome::Success);

    // The old organ is the one chosen for the craft, the new one comes from the definition, so
    // CustomItems must not be empty.
    const auto oldOrgan = New<NeedItemData>(craftElementBase->CustomItems().First()->id, 1);
    const auto newOrgan = New<Item>(craftDef->autopsyItemId);
    Log::Message("#craft# Change Organ Craft:[{0}] success result toRemove:[{1}] toAdd:[{2}]", craftDef->id,
                 oldOrgan->ToString(), newOrgan->ToString());

    const Body body(table, craftDef);
    // The old organ goes first, so its place is free when the new one is added. It is not dropped.
    body.Remove(oldOrgan);
    AddOrGiveBack(table, body, *craftDef, newOrgan);
}

void DefineResultForExtractItemFromPocketCraft(WgoData& table, Ref<CraftDef> craftDef,
                                               Ref<CraftElementBase> craftElementBase) {
    const Ref<Item> chosen = craftElementBase->CustomItems().First();
    // Asks for the whole chosen stack: a chosen item with a count of 3 makes a need of 3.
    const auto need = New<NeedItemData>(chosen->id, chosen->Count());
    Log::Message("#craft# Extract Item From Pocket Craft:[{0}] toRemove:[{1}]", craftDef->id, need->ToString());
    WgoDrops::MakeDrop(table, Body(table, craftDef).Remove(need));
}

void DefineResultForInsertToPocketCraft(WgoData& table, Ref<CraftDef> craftDef,
                                        Ref<CraftElementBase> craftElementBase) {
    // Only the id of the chosen item is used; what enters the pocket is a new item.
    const auto item = New<Item>(craftElementBase->CustomItems().First()->id);
    Log::Message("#craft# Insert Item To Pocket Craft:[{0}] toAdd:[{1}]", craftDef->id, item->ToString());
    Body(table, craftDef).Add(item);
}

}  // namespace WgoAutopsy
}  // namespace hollowmere
