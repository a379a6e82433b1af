#include "game/items/drops/DropInteractionHandlers.h"

#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerData.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/world/interactions/InteractionInfo.h"

namespace hollowmere {

Ref<BigDropInteractionHandler> BigDropInteractionHandler::Init(const Ref<DropView>& view) {
    drop = view;
    return this;
}

void BigDropInteractionHandler::OnInteractionTargetEnter() {
    const Ref<DropView> view = drop.Get();
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (view && view->Data() && bubbles) bubbles->SetPutOnTopTargetId(view->Data()->UniqueId());
}

void BigDropInteractionHandler::OnInteractionTargetExit() {
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance()) bubbles->SetPutOnTopTargetId({});
}

InteractionInfos BigDropInteractionHandler::GetInteractionInfos() { return InteractionInfos(InteractionInfo()); }

// The view is released by the removal, so everything it is needed for is read first.
bool BigDropInteractionHandler::Interact() {
    const Ref<DropView> view = drop.Get();
    const Ref<DropData> dropData = view ? view->Data() : nullptr;
    const Ref<Item> item = dropData ? dropData->GetItem() : nullptr;
    if (!item) return false;
    MainGame::Instance()->dropSystem->RemoveDrop(dropData, dropData->WorldId());
    MainGame::GetPlayerData()->AddOverheadItem(item);
    return true;
}

InteractionInfos DisabledDropInteractionHandler::GetInteractionInfos() { return {}; }

}  // namespace hollowmere
