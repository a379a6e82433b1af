/*
 * Pairs the fields of fighters, fights and mercenaries with their row keys, and works out where an
 * armed fighter docks. For docking, a bow or pike is chosen first and then handed to the fighter's
 * expression, whose integer result is the dock point tag.
 */
#include "game/definitions/FighterDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MercenariesDef.h"
#include "game/foundation/BalanceAttributes.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

// Treats a null item and an empty one alike, so callers need not tell the two apart.
bool IsPresent(const Ref<Item>& item) { return item && !item->IsEmpty(); }

// A bow or a pike: the one in a zombie's hands, or else one from the inventory.
Ref<Item> FindDockingWeapon(const Ref<WgoData>& fighter) {
    // For a fighter that is not a zombie this is null, and the search goes straight to the
    // inventory.
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(fighter);
    if (const Ref<Item> held = zombie ? zombie->Weapon() : nullptr; IsPresent(held)) {
        // A held weapon of another type does not end the search; the inventory is still tried.
        const ItemType type = held->Definition()->type;
        if (type == ItemType::Bow || type == ItemType::Pike) return held;
    }
    const Ref<Item> bow = fighter->GetInventory()->GetItemByType(ItemType::Bow);
    // A bow is preferred when both are carried. The pike is returned without a check, so the
    // result may be absent and the caller has to test it.
    return IsPresent(bow) ? bow : fighter->GetInventory()->GetItemByType(ItemType::Pike);
}

}  // namespace

REFLECT(FighterDef, BalanceBaseObject) {
    FIELD(hp).AUTO_PARSE("hp");
    FIELD(atkDamage).AUTO_PARSE("atk_damage").PURE_VALUE(Float);
    FIELD(atkRange).AUTO_PARSE("atk_range").PURE_VALUE(Float);
    FIELD(atkPause).AUTO_PARSE("atk_pause").PURE_VALUE(Float);
    FIELD(armor).AUTO_PARSE("armor").PURE_VALUE(Float);
    FIELD(retDamage).AUTO_PARSE("ret_dmg").PURE_VALUE(Float);
    FIELD(knockbackForce).AUTO_PARSE("knockback_force").PURE_VALUE(Float);
    FIELD(mvtSpeed).AUTO_PARSE("movement_speed");
    FIELD(mvtAcceleration).AUTO_PARSE("movement_acc");
    FIELD(killXp).AUTO_PARSE("kill_xp");
    FIELD(targetFilterDockPointTag).AUTO_PARSE("target_filter_dock_point_tag").PURE_VALUE(Float);
    FIELD(expressionsOnCombatDeath).AUTO_PARSE("expressions_on_combat_death");
}

REFLECT(FightDef, BalanceBaseObject) {
    FIELD(squads).AUTO_PARSE("squads");
    FIELD(defencePowerLock).AUTO_PARSE("defence_power_lock");
    FIELD(rewards).AUTO_PARSE("rewards");
    FIELD(onDebugStartExpressions).AUTO_PARSE("on_debug_start");
    FIELD(onWinNextFightId).AUTO_PARSE("on_win_next_fight_id");
    FIELD(isBarricadesUnavailable).AUTO_PARSE("is_barricades_unavailable");
    FIELD(isTowersUnavailable).AUTO_PARSE("is_towers_unavailable");
    FIELD(techRed).AUTO_PARSE("tech_r").PURE_VALUE(Float);
    FIELD(techGreen).AUTO_PARSE("tech_g").PURE_VALUE(Float);
    FIELD(techBlue).AUTO_PARSE("tech_b").PURE_VALUE(Float);
}

REFLECT(MercenariesDef, BalanceBaseObject) {
    FIELD(money).AUTO_PARSE("money");
    FIELD(afterPayExpr).AUTO_PARSE("after_pay_expr");
    FIELD(afterWinExpr).AUTO_PARSE("after_win_expr");
    FIELD(needItems).AUTO_PARSE("items");
}

// The weapon is passed to the expression so that a bow and a pike can lead to different tags. The
// result is cast directly: 2 becomes the tag whose value is 2, so rows must yield numbers that
// DockPointTag defines. Without a weapon the expression is not evaluated. The fighter itself must
// not be null.
DockPointTag FighterDef::TargetFilterDockPointTag(const Ref<WgoData>& wgoData) const {
    const Ref<Item> weapon = FindDockingWeapon(wgoData);
    return IsPresent(weapon) ? static_cast<DockPointTag>(targetFilterDockPointTag->EvaluateInt(weapon))
                             : DockPointTag::None;
}

}  // namespace hollowmere
