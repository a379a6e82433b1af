/*
 * Finds a weapon's damage dealers and item definition, and records which hit zones an attack has
 * passed through. WeaponHitState gathers its marks until Reset clears them together for reuse.
 */
#include "game/fights/agents/Weapon.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/agents/IDamageDealer.h"

namespace hollowmere {

REFLECT(Weapon, Behaviour) {
    FIELD(animState);
    FIELD(defaultItemDefId);
    FIELD(itemType);
    FIELD(dealers);
}

List<Ref<IDamageDealer>> Weapon::Dealers() const {
    // A list that is set but empty still counts as given and keeps the children from being
    // searched.
    if (dealers) return *dealers;
    return GetSceneObject()->GetComponentsInChildren<IDamageDealer>(Inactive::Include);
}

Ref<ItemDef> Weapon::GetItemDef() const {
    // An id that finds nothing leaves itemDef null, so the next call looks again.
    if (!itemDef && !defaultItemDefId.empty()) itemDef = GameBalance::Me()->GetDataOrNull<ItemDef>(defaultItemDefId);
    return itemDef;
}

void WeaponHitState::MarkZonePassed(const Ref<HitZone>& zone) {
    if (!zone) return;
    passedZones.Add(zone->InstanceId());
    // Stays set until Reset, whichever zones are passed afterwards.
    if (zone->ZoneType() == HitZoneType::DoorFrontArea) isInsideProtectedZone = true;
}

bool WeaponHitState::HasPassedZone(const Ref<HitZone>& zone) const {
    return zone && passedZones.Contains(zone->InstanceId());
}

void WeaponHitState::Reset() {
    passedZones.Clear();
    isInsideProtectedZone = false;
    damageDealt = false;
}

}  // namespace hollowmere
