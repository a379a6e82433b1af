/*
 * Gives the expression handlers their way to the running game: accessors that start at MainGame,
 * lookups, and two functions that change the evaluation scope. World() goes through Save(), so
 * both follow the save that MainGame holds at the moment of the call, and nothing is cached here.
 */
#include "game/expressions/functions/FunctionHelpers.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere::expression_functions {

Ref<PlayerData> Player() { return MainGame::GetPlayerData(); }

Ref<WorldData> World() { return Save()->worldData; }

Ref<GameSave> Save() { return MainGame::Instance()->gameSave; }

float ReciprocalOf(float divisor) {
    if (divisor == 0) throw ExpressionException("Cannot divide a value by zero; it is left as it is.");
    // A divisor of 4 gives 0.25, ready to multiply a stored value with.
    return 1 / divisor;
}

Ref<WorldZoneData> ZoneById(const std::string& zoneId) {
    if (zoneId.empty()) {
        Log::Error("WorldZone id is null or empty");
        return nullptr;
    }
    const Ref<WorldZoneData> zone = World()->GetWorldZoneDataById(zoneId);
    if (!zone) Log::Error("WorldZone by id [" + zoneId + "] not found");
    return zone;
}

void QueueCraft(std::string craftId, const Ref<WgoData>& target) {
    const auto params = New<CraftParamsData>(craftId, target, CraftParamsData::CraftParamsType::Common, -1);
    target->GetCraftComponent()->AddToQueue(New<CraftElement>(craftId, 1, params), false, -1);
}

bool ItemHasGroup(const Ref<Item>& item, std::string_view groupId) {
    // An item without a definition belongs to no group.
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->itemGroupIds.Contains(std::string(groupId));
}

std::string OptionalText(const Arguments& args, int index) { return args.Has(index) ? args.Text(index) : ""; }

Ref<WgoData> ScopeWgoByTag(std::string_view customTag) {
    // ScopeWgo() returns a reference, so this writes the shared scope. A miss clears the object
    // set before, and later calls that test ScopeWgo() see none.
    ScopeWgo() = World()->GetWgoDataByCustomTag(customTag);
    return ScopeWgo();
}

Ref<WgoData> ScopeWgoById(std::string_view wgoId) {
    // An empty id clears the scope without a lookup.
    ScopeWgo() = wgoId.empty() ? nullptr : World()->GetWgoData(wgoId);
    return ScopeWgo();
}

}  // namespace hollowmere::expression_functions
