/*
 * Answers questions about one fix asset: which game version it belongs to, whether a step already
 * claims an object, and which step is of a given type. The searches take the first match in list
 * order, enabled or not, and pass over null entries.
 */
#include "game/saves/fixes/SaveFixData.h"

#include "engine/reflect/Reflect.h"
#include "game/saves/GameSaveVersion.h"
#include "game/saves/fixes/SaveFixOperation.h"

namespace hollowmere {

REFLECT(SaveFixData, Asset) {
    FIELD(version);
    FIELD(operations);
}

bool SaveFixData::TryGetVersion(GameSaveVersion& result) const {
    if (GameSaveVersion::TryParse(version, result)) return true;
    if (GameSaveVersion::TryParse(Name(), result)) return true;
    result = GameSaveVersion(0, {}, 0);
    return false;
}

void SaveFixData::AddOperation(Ref<SaveFixOperation> operation) { operations.Add(std::move(operation)); }

bool SaveFixData::ContainsWgoOperationFor(SGuid uniqueId) const {
    if (uniqueId.IsEmpty()) return false;
    for (const Ref<SaveFixOperation>& operation : operations) {
        Ref<SaveFixWgoOperation> wgoOperation = As<SaveFixWgoOperation>(operation);
        // Steps that do not claim their target are left out, so a mere tag change on the object
        // gives no match.
        if (wgoOperation && wgoOperation->OccupiesUniqueId() && wgoOperation->ContainsUniqueId(uniqueId)) return true;
    }
    return false;
}

Ref<SaveFixOperation> SaveFixData::FindOperation(const TypeInfo& type) const {
    for (const Ref<SaveFixOperation>& operation : operations) {
        if (operation && TypeOf(*operation).IsA(type)) return operation;
    }
    return {};
}

}  // namespace hollowmere
