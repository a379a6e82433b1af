/*
 * Answers what the rules ask about one part. The record, inventory and craft component are looked
 * up afresh on every call, while the flags are a snapshot that changes when UpdateCachedValues
 * runs again, so a rule can see a newer record next to older flags. Construct sets both links
 * before the first snapshot, which reads through them.
 */
#include "game/world/objects/rules/ConditionalDrawerContext.h"

#include "game/crafting/CraftComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

void ConditionalDrawerContext::Construct(const Ref<WgoPart>& part, const Ref<BuildController>& controller) {
    wgoPart = part;
    buildController = controller;
    UpdateCachedValues(false);
}

Ref<WgoData> ConditionalDrawerContext::GetWgoData() const {
    const Ref<WgoPart> part = wgoPart;
    const Ref<Wgo> view = part ? part->GetWgo() : nullptr;
    return view ? view->Data() : nullptr;
}

Ref<Inventory> ConditionalDrawerContext::GetInventory() const {
    const Ref<WgoData> data = GetWgoData();
    return data ? data->GetInventory() : nullptr;
}

Ref<CraftComponent> ConditionalDrawerContext::GetCraftComponent() const {
    const Ref<WgoData> data = GetWgoData();
    return data ? data->GetCraftComponent() : nullptr;
}

void ConditionalDrawerContext::UpdateCachedValues(bool fromCalledEvent) {
    isBuildingModeActive = IsBuildModeOn();
    isInWork = false;
    const Ref<WgoData> data = GetWgoData();
    if (!data) {
        hasWorker = false;
        isCraftStarted = false;
        return;
    }
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    isCraftStarted = craft && craft->Status() == CraftComponentStatus::Started;
    isCalledFromEvent = fromCalledEvent;
    // An id by itself is not enough; the worker behind it must be found as well.
    hasWorker = !data->WorkerId().IsEmpty() && data->Worker();
    // Comes after isCraftStarted is set, since ComputeIsInWork reads that flag and would otherwise
    // judge by the previous pass.
    if (hasWorker) isInWork = ComputeIsInWork(data);
    isFightingAgentActive = IsFightingAgentValid();
    isZombieCareTakerOnStation = IsCaretakerOnStation();
}

}  // namespace hollowmere
