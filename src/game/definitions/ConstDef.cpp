/*
 * Loads tunable constants and the player's starting state, and builds a bit mask of the active
 * navigation meshes. A constant's type is inferred while its row is read, and ConstDef::Get then
 * finds it by name.
 */
#include "game/definitions/ConstDef.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/definitions/StartReses.h"

namespace hollowmere {

REFLECT_ENUM(MireConsts::Fighting::TeamType);
REFLECT_ENUM(MireConsts::Fighting::TargetAttackPriority);
REFLECT_FLAGS(MireConsts::Fighting::EntityType);
REFLECT_ENUM(MireConsts::Navigation::Graph);
REFLECT_FLAGS(MireConsts::Navigation::GraphMask);

int MireConsts::Navigation::GraphMaskFromAllRecastGraphs() {
    uint32_t mask = 0;
    for (const Ref<NavGraph>& graph : Pathfinder::Active()->Graphs()) {
        // With meshes in slots 0 and 2 the mask is 1 | 4 = 5; graphs of other kinds add no bit.
        // The remainder keeps the shift below 32, so slot 33 shares a bit with slot 1. The
        // unsigned type keeps a shift into bit 31 well defined.
        if (Is<NavMeshGraph>(graph)) mask |= 1u << (graph->slot % 32);
    }
    return static_cast<int>(mask);
}

REFLECT_ENUM(ConstDef::ConstType);

REFLECT(ConstDef, BalanceBaseObject) {
    FIELD(type);
    FIELD(boolValue);
    FIELD(intValue);
    FIELD(floatValue);
    FIELD(stringValue);
    READ_WITH(ReadRow);
}

// The value that a row gives tells its type.
bool ConstDef::ReadRow(const Document& row, ReadContext&) {
    // The checks run in rising priority: a row with both intValue and stringValue becomes String.
    // With none of the three keys the type stays Bool.
    if (row.Contains("intValue")) type = ConstType::Int;
    if (row.Contains("floatValue")) type = ConstType::Float;
    if (row.Contains("stringValue")) type = ConstType::String;
    return false;
}

Ref<ConstDef> ConstDef::Get(std::string_view constName) { return GameBalance::Me()->GetData<ConstDef>(constName); }

REFLECT(StartReses::StartItemData) {
    FIELD(id);
    FIELD(count);
    FIELD(shouldBeEquipped);
}

REFLECT(StartReses, Asset) {
    FIELD(startItems);
    FIELD(startGameRes);
    FIELD(startGameResStr);
}

Ref<StartReses> StartReses::Load() {
    return Assets::Load<StartReses>(Format("{}/PlayerStartState.asset", RESOURCE_FOLDER));
}

}  // namespace hollowmere
