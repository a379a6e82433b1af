/*
 * Adds and removes perks on a world object and rates the object's quality. AddPerk screens out
 * repeats and hands over to AddNewPerk, which applies resources and rules and lists the perk last;
 * RemovePerk takes it off the list first and then applies the removal side. GetQuality picks one
 * of several ratings by the kind of object, and only some of them use the definition's own
 * formula.
 */
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/items/Inventory.h"
#include "game/progression/PerkData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// An item can be there and still be empty; both cases count as none, so QualityOf gives 0 without
// asking for a definition.
bool Exists(const Ref<Item>& item) { return item && !item->IsEmpty(); }

int QualityOf(const Ref<Item>& item) { return Exists(item) ? item->Definition()->quality : 0; }

int MercenaryQuality(const Inventory& gear) {
    if (!RunningSave()->militaryBaseData->MercenariesHaveCombatPower()) return 0;
    // Each piece counts by itself: armour of quality 2 without a weapon gives 2 here, but 0 in
    // FighterQuality.
    return QualityOf(gear.GetItemByType(ItemType::BodyArmor)) + QualityOf(gear.GetItemByGroupId("weapon"));
}

bool IsFighterOfBase(const Ref<WgoData>& wgoData) {
    if (wgoData->takenDockPointsParentSGuid.IsEmpty()) return false;
    return RunningSave()->militaryBaseData->ContainsFighter(wgoData, false);
}

// Only a zombie with both a weapon and armour counts.
int FighterQuality(const Ref<WgoData>& fighter) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(fighter);
    if (!zombie) return 0;

    const Ref<Item> weapon = zombie->Weapon();
    const Ref<Item> armor = zombie->Armor();
    if (!Exists(weapon) || !weapon->Definition()->isWeapon || !Exists(armor)) return 0;
    return QualityOf(weapon) + QualityOf(armor);
}

}  // namespace

void WgoData::AddPerk(std::string perkId) {
    const Ref<PerkData> active = GetPerk(perkId);
    // A perk that is not active yet passes whatever its type; a second copy needs AsNew.
    if (active && active->Definition()->perkAddType != PerkAddType::AsNew) {
        Log::Error("Trying add perk:[{0}] to wgo:[{1}] with PerkAddType:[{2}], it is not supported for Wgo!!!", perkId,
                   id, active->Definition()->perkAddType);
        return;
    }
    AddNewPerk(New<PerkData>(perkId));
}

void WgoData::AddNewPerk(Ref<PerkData> perk) {
    const Ref<PerkDef> perkDef = perk->Definition();
    if (perkDef->duration > 0) {
        Log::Error("Trying add perk:[{}] to wgo:[{}] with duration, it is not supported for Wgo!!!", perk->id, id);
        return;
    }

    perk->currentDuration = perkDef->duration;
    // Set comes before add, so a perk that sets a resource to 5 and adds 2 to it ends at 7. The
    // rules then see that value, but GetPerk does not find the perk until they are done.
    if (!perkDef->setGameResOnAdd.IsEmpty()) SetGameRes(perkDef->setGameResOnAdd);
    if (!perkDef->addGameResOnAdd.IsEmpty()) AddGameRes(perkDef->addGameResOnAdd);
    RunRules(perkDef->onAddExpressions, this);
    ActivePerks().Add(perk);
    Log::Message("Perk:[{}] added to wgo:[{}]", perk->id, id);
}

void WgoData::RemovePerk(std::string_view perkId) {
    if (const Ref<PerkData> perk = GetPerk(perkId)) RemovePerk(perk);
}

void WgoData::RemovePerk(Ref<PerkData> perk) {
    const Ref<PerkDef> perkDef = perk->Definition();
    // Unlisted before the rules run, so a rule that asks HasPerk gets the answer for the time
    // after the removal.
    ActivePerks().Remove(perk);

    if (perkDef->IsFertilizerPerk()) SetGameRes("perk_fertilize_" + perk->id, 0);
    SetGameRes(perkDef->setGameResOnRemove);  // zeros count here: they reset what the perk had set
    if (!perkDef->addGameResOnRemove.IsEmpty()) AddGameRes(perkDef->addGameResOnRemove);
    RunRules(perkDef->onRemoveExpressions, this);
    Log::Message("Perk:[{}] removed from wgo:[{}]", perk->id, id);
}

void WgoData::RemoveAllPerks() {
    const List<Ref<PerkData>>& perks = ActivePerksIfMade();
    for (int i = perks.Count() - 1; i >= 0; --i) {
        // With three perks, if removing the last takes another with it, one is left: index 1 is
        // skipped and index 0 is removed.
        if (perks.HasIndex(i)) RemovePerk(perks.At(i));  // a perk's rules may remove others
    }
}

bool WgoData::HasPerk(std::string_view perkId) const { return GetPerk(perkId) != nullptr; }

Ref<PerkData> WgoData::GetPerk(std::string_view perkId) const {
    // Of several copies with one id the first is found, so removing by id takes off one copy for
    // each call.
    return ActivePerksIfMade().Find([&](const Ref<PerkData>& perk) { return perk->id == perkId; });
}

float WgoData::GetQuality() {
    const Ref<WGODef> definition = Definition();
    if (!definition) return 0;

    // A grave counts its inventory whatever considerInventoryQuality says.
    if (id == "grave_ground") {
        const float ownQuality = definition->quality->EvaluateFloat(this);
        return ownQuality + GetInventory()->GetTotalQualityGrave();
    }
    if (id.starts_with("npc_town_barracks_mercenary")) return MercenaryQuality(*inventory);
    if (IsFighterOfBase(this)) return FighterQuality(this);

    const float ownQuality = definition->quality->EvaluateFloat(this);
    return definition->considerInventoryQuality ? ownQuality + GetInventory()->GetTotalQuality() : ownQuality;
}

}  // namespace hollowmere
