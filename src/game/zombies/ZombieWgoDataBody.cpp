/*
 * Answers what a zombie's body carries and how that rates. The equipment slots store only item
 * ids, and each lookup searches the body item for them, so an item that has left the body simply
 * reads as empty. Skull totals are summed from the body's direct entries and tested against the
 * collar, which decides whether a part may be added, removed or swapped. The Can methods change
 * nothing; OnAddOrgan and OnRemoveOrgan apply the perk and red skull effects of a change.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/expressions/MireExpression.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr int MAX_SKULLS = 999;

// Direct entries first, then inside bags, depth first.
Ref<Item> FindNested(const Ref<Item>& container, const SGuid& uniqueId) {
    // All direct entries are checked before any bag is opened. The container itself is not
    // compared, and a null result means the id was found at no depth.
    for (const Ref<Item>& entry : container->GetInventory()) {
        if (entry && entry->UniqueId() == uniqueId) return entry;
    }
    for (const Ref<Item>& entry : container->GetInventory()) {
        if (!entry || entry->GetInventory().IsEmpty()) continue;
        if (Ref<Item> found = FindNested(entry, uniqueId)) return found;
    }
    return {};
}

// The member pointer selects which skull field is added up, so both colours share one loop. Only
// direct entries count, each multiplied by its stack size: two entries of 2 skulls and a stack of
// three with 1 skull give 7. Negative values can pull the sum below zero, and the clamp then
// returns 0.
int SumSkulls(const Ref<Item>& body, int ItemDef::* skulls) {
    if (!body) return 0;
    int sum = 0;
    for (const Ref<Item>& entry : body->GetInventory()) {
        const Ref<ItemDef> definition = entry ? entry->Definition() : nullptr;
        if (definition) sum += (*definition).*skulls * entry->Count();
    }
    return std::clamp(sum, 0, MAX_SKULLS);
}

}  // namespace

// Gives the empty item, not null, when the slot is unset, the body is missing or the id is no
// longer found. Callers can therefore ask IsEmpty() directly.
Ref<Item> ZombieWgoData::FindEquipped(const SGuid& slotId) const {
    if (slotId.IsEmpty() || !zombieItem) return Item::Empty();
    const Ref<Item> found = FindNested(zombieItem, slotId);
    return found && !found->IsEmpty() ? found : Item::Empty();
}

Ref<Item> ZombieWgoData::Hand() const { return FindEquipped(equippedHand); }

Ref<Item> ZombieWgoData::Armor() const { return FindEquipped(equippedArmor); }

Ref<Item> ZombieWgoData::Weapon() const { return FindEquipped(equippedWeapon); }

Ref<Item> ZombieWgoData::Collar() const { return FindEquipped(equippedCollar); }

// The weapon slot wins; otherwise the first non-empty item of the weapon group in the body is
// used.
Ref<Item> ZombieWgoData::FightWeapon() const {
    const Ref<Item> slotted = Weapon();
    if (!slotted->IsEmpty() || !zombieItem) return slotted;
    const List<Ref<Item>> kit = New<Inventory>(zombieItem)->GetItemsByGroupId(GameConsts::Groups::WEAPON_ITEM_GROUP);
    const Ref<Item> carried = kit.Find([](const Ref<Item>& item) { return item && !item->IsEmpty(); });
    return carried ? carried : Item::Empty();
}

// Counts only the weapon slot, not the fallback of FightWeapon, and only pikes and bows; anything
// else gives 0.
int ZombieWgoData::AttackValue() const {
    const Ref<Item> weapon = Weapon();
    const Ref<ItemDef> definition = weapon->IsEmpty() ? nullptr : weapon->Definition();
    if (!definition || (definition->type != ItemType::Pike && definition->type != ItemType::Bow)) return 0;
    return definition->damage->EvaluateInt();
}

int ZombieWgoData::ArmorValue() const {
    const Ref<Item> armor = Armor();
    const Ref<ItemDef> definition = armor->IsEmpty() ? nullptr : armor->Definition();
    return definition ? definition->quality : 0;
}

int ZombieWgoData::WhiteSkulls() const { return SumSkulls(zombieItem, &ItemDef::whiteSkulls); }

int ZombieWgoData::RedSkulls() const { return SumSkulls(zombieItem, &ItemDef::redSkulls); }

// Without a collar the answer is false, so the three body checks below refuse too. Mind the order:
// red comes first here, white first in SkullsInBorders.
bool ZombieWgoData::SkullsInCollarBorders(int red, int white) const {
    const Ref<Item> collar = Collar();
    const Ref<ItemDef> definition = collar->IsEmpty() ? nullptr : collar->Definition();
    return definition && definition->SkullsInBorders(white, red);
}

namespace {

constexpr std::string_view FIGHTERS_FLAG = "fighters_flag";

// Null covers a missing item, an empty or "empty" id, an unknown id and balance data that is not
// loaded, so callers need one test.
Ref<ItemDef> DefinitionOf(const Ref<Item>& item) {
    if (!item || item->id.empty() || item->id == "empty") return nullptr;
    return GameBalance::Me() ? GameBalance::Me()->GetDataOrNull<ItemDef>(item->id) : nullptr;
}

// Something that is both weapon and tool does not count and goes to the hand slot.
bool IsPureWeapon(const Ref<ItemDef>& definition) { return definition && definition->isWeapon && !definition->isTool; }

int RedOf(const Ref<Item>& item) {
    const Ref<ItemDef> definition = DefinitionOf(item);
    return definition ? definition->redSkulls : 0;
}

int WhiteOf(const Ref<Item>& item) {
    const Ref<ItemDef> definition = DefinitionOf(item);
    return definition ? definition->whiteSkulls : 0;
}

}  // namespace

// Only the id is stored, replacing the slot's former one. The item must also lie in the body, or
// FindEquipped will not see it.
void ZombieWgoData::EquipItemToMatchingSlot(const Ref<Item>& item) {
    if (!item || item->id.empty() || item->id == "empty") return;
    SGuid& slot = IsPureWeapon(DefinitionOf(item)) ? equippedWeapon : equippedHand;
    slot = item->UniqueId();
}

// Moves an id only when the weapon slot is free, so an equipped weapon is not overwritten. True
// means the slots have changed.
bool ZombieWgoData::TryMoveEquippedWeaponOutOfHandSlot() {
    if (equippedHand.IsEmpty() || !equippedWeapon.IsEmpty() || !zombieItem) return false;
    Ref<Item> found;
    if (!zombieItem->TryGetItemInInventoryByGUID(equippedHand.Id(), found) || !found || found->IsEmpty()) return false;
    if (!IsPureWeapon(DefinitionOf(found))) return false;
    equippedWeapon = std::exchange(equippedHand, SGuid::Empty());
    return true;
}

bool ZombieWgoData::CanAddItemToBody(const Ref<Item>& item) const {
    return SkullsInCollarBorders(RedSkulls() + RedOf(item), WhiteSkulls() + WhiteOf(item));
}

bool ZombieWgoData::CanRemoveItemFromBody(const Ref<Item>& item) const {
    return SkullsInCollarBorders(RedSkulls() - RedOf(item), WhiteSkulls() - WhiteOf(item));
}

// Tests the final totals at once, so a swap may pass even if removing the old part alone would
// not. With 4 red skulls, trading a part of 2 for one of 3 tests 4 + 3 - 2 = 5.
bool ZombieWgoData::CanChangeItemInBody(const Ref<Item>& itemFrom, const Ref<Item>& itemTo) const {
    const int red = RedSkulls() + RedOf(itemTo) - RedOf(itemFrom);
    const int white = WhiteSkulls() + WhiteOf(itemTo) - WhiteOf(itemFrom);
    return SkullsInCollarBorders(red, white);
}

bool ZombieWgoData::CanUpgradeCollarTo(const Ref<Item>& item) const {
    const Ref<ItemDef> candidate = DefinitionOf(item);
    if (!candidate || item->IsEmpty() || candidate->type != ItemType::Collar) return false;
    const Ref<Item> collar = Collar();
    const Ref<ItemDef> current = DefinitionOf(collar);
    if (collar->IsEmpty() || !current) return false;
    // The new collar must have a strictly higher red limit: from 5, another 5 is refused and 6
    // goes on to the border check.
    if (current->redSkullsMaxCollar >= candidate->redSkullsMaxCollar) return false;
    return candidate->SkullsInBorders(WhiteSkulls(), RedSkulls());
}

// CheckRedSkulls gets true when the part pushes the red total up and false when it pulls it down;
// a part with 0 red skulls triggers no check.
void ZombieWgoData::OnAddOrgan(const Ref<Item>& item) {
    const Ref<ItemDef> definition = DefinitionOf(item);
    if (!definition) return;
    if (!definition->bodyLinkedPerk.empty()) AddPerk(definition->bodyLinkedPerk);
    if (definition->redSkulls < 0) CheckRedSkulls(false);
    if (definition->redSkulls > 0) CheckRedSkulls(true);
}

// The signs are reversed here: taking out a part with -1 red skull raises the total.
void ZombieWgoData::OnRemoveOrgan(const Ref<Item>& item) {
    const Ref<ItemDef> definition = DefinitionOf(item);
    if (!definition) return;
    if (!definition->bodyLinkedPerk.empty()) RemovePerk(definition->bodyLinkedPerk);
    if (definition->redSkulls < 0) CheckRedSkulls(true);
    if (definition->redSkulls > 0) CheckRedSkulls(false);
}

// Sets the role without a station id, so its counterpart is ReleaseFighterRole.
void ZombieWgoData::AttachToFightersContainer() {
    zombieType = ZombieType::Fighter;
    SetIsInteractable(true);
}

void ZombieWgoData::ReleaseFighterRole() {
    zombieType = ZombieType::Free;
    GetGameResStr().Remove(FIGHTERS_FLAG);
}

void ZombieWgoData::FighterOnEquipmentChange() {
    if (!zombieItem) return;
    OnEquipmentChanged(New<Inventory>(zombieItem));
}

}  // namespace hollowmere
