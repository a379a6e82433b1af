/*
 * Counts down the time between an object's death and its custom death moment. AddCustomDeath files
 * an entry under the object's id, CustomUpdate runs it down and triggers the moment, and
 * ArmIfPending sets the moment again on an object whose entry still waits.
 */
#include "game/world/data/WgoCustomDeathSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"

namespace hollowmere {

REFLECT(WgoCustomDeathData, Object) {
    FIELD(wgoUniqueId);
    FIELD(remainingTime);
}

REFLECT(WgoCustomDeathSystemData, Object) { FIELD(wgoCustomDeathData); }

void WgoCustomDeathSystemData::AddCustomDeath(const Ref<WgoData>& wgoData) {
    const Ref<WgoCustomDeathData> death = New<WgoCustomDeathData>();
    death->wgoUniqueId = wgoData->UniqueId();
    death->remainingTime = wgoData->Definition()->customDeathTime;
    wgoCustomDeathData.Add(death);
}

// Arms only with zero hit points, a moment not yet triggered and an entry under this id.
void WgoCustomDeathSystemData::ArmIfPending(const Ref<WgoData>& wgoData) const {
    if (wgoData->HpComponent()->Hp() != 0 || wgoData->CustomDeathWasTriggered()) return;

    const auto isOfThisObject = [&](const auto& death) { return death->wgoUniqueId == wgoData->UniqueId(); };
    if (wgoCustomDeathData.Any(isOfThisObject)) wgoData->SetCustomDeathMoment();
}

void WgoCustomDeathSystem::CustomUpdate(float deltaTime) {
    const Ref<WgoCustomDeathSystemData> pending = WgoDataHelpers::RunningSave()->wgoCustomDeathSystemData;

    // One death may lead to others.
    List<Ref<WgoCustomDeathData>> newestFirst = pending->wgoCustomDeathData.Snapshot();
    newestFirst.Reverse();
    for (const Ref<WgoCustomDeathData>& death : newestFirst) {
        death->remainingTime -= deltaTime;
        // With 0.5 seconds left and steps of 0.2, the third update leaves about -0.1 and triggers;
        // exactly 0 triggers too.
        if (death->remainingTime > 0) continue;

        // The entry goes before the trigger, and also when its object is no longer found, so it
        // fires once at most.
        pending->wgoCustomDeathData.Remove(death);
        if (const Ref<WgoData> wgoData = WgoDataHelpers::FindWgo(death->wgoUniqueId))
            wgoData->TriggerCustomDeathMoment();
    }
}

}  // namespace hollowmere
