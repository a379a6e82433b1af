/*
 * Turns a zombie's unmet need into localized words, taking the key from the place of display and
 * the tool's name from the game balance.
 */
#include "game/ui/windows/character/ZombieWorkNeedText.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere::ZombieWorkNeedText {

std::string ToolName(ItemType type) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return {};
    // The order of the definitions decides between several tools of one type. No match gives an
    // empty name.
    for (const Ref<ItemDef>& item : balance->itemDefs) {
        if (item->type == type && item->isTool) return MireLocBase::L(item->id);
    }
    return {};
}

std::string Describe(const ZombieWorkNeed& need, Where where) {
    // A missing tool told outside the zombie's window, for example, uses the key
    // craft_zombie_needs_tool.
    const std::string prefix = where == Where::InItsWindow ? "zombie_needs_" : "craft_zombie_needs_";
    switch (need.kind) {
        case ZombieWorkNeed::Kind::Tool: return MireLocBase::L(prefix + "tool", ToolName(need.tool));
        case ZombieWorkNeed::Kind::Mastery: return MireLocBase::L(prefix + "mastery");
        case ZombieWorkNeed::Kind::Nothing: return {};
    }
    return {};
}

}  // namespace hollowmere::ZombieWorkNeedText
