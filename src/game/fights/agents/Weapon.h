#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/ItemType.h"
#include "game/fights/agents/attacks/HitZone.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

class IDamageDealer;
class ItemDef;

// A weapon that a fighter carries as a child of its view: which item it stands for, which attack it plays and which
// damage dealers deliver its hits.
class Weapon : public Behaviour {
public:
    AnimationState animState = AnimationState::AttackCommon;
    std::string defaultItemDefId;
    ItemType itemType = ItemType::None;

    // The dealers given on the template, else those among the children, gathered anew at every call.
    List<Ref<IDamageDealer>> Dealers() const;
    ItemType GetItemType() const { return itemType; }
    // The one set, else the one of `defaultItemDefId`, kept from then on.
    Ref<ItemDef> GetItemDef() const;
    void SetItemDef(const Ref<ItemDef>& definition) { itemDef = definition; }

private:
    REFLECTED(Weapon);

    std::optional<List<Ref<IDamageDealer>>> dealers;
    mutable Ref<ItemDef> itemDef;
};

// What one attack of a weapon has done to one target so far.
class WeaponHitState : public Object {
public:
    void MarkZonePassed(const Ref<HitZone>& zone);
    bool HasPassedZone(const Ref<HitZone>& zone) const;
    void MarkDamageDealt() { damageDealt = true; }
    void Reset();

    bool IsInsideProtectedZone() const { return isInsideProtectedZone; }
    bool DamageDealt() const { return damageDealt; }

private:
    OrderedSet<int> passedZones;  // instance ids of the zones
    bool isInsideProtectedZone = false;
    bool damageDealt = false;
};

}  // namespace hollowmere
