/*
 * Turns the player's two interaction keys into actions on a lying drop: the first lifts it
 * overhead, the second opens a window on the zombie it stands for. A handler holds its view weakly
 * and reaches the drop's data through it, so either may be gone at the time of a call. Entering
 * and leaving as the interaction target form a pair that claims the bubble manager's on-top place
 * and gives it back. The zombie handler builds on the big drop's steps and looks its zombie up
 * afresh instead of keeping it.
 */
#include "game/items/drops/DropInteractionHandlers.h"

#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/localization/MireLocBase.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/world/interactions/InteractionInfo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

Ref<BigDropInteractionHandler> BigDropInteractionHandler::Init(const Ref<DropView>& view) {
    drop = view;
    return this;
}

void BigDropInteractionHandler::OnInteractionTargetEnter() {
    const Ref<DropView> view = drop.Get();
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (!view || !view->Data() || !bubbles) return;
    hintOnTopId = view->Data()->UniqueId();
    bubbles->SetPutOnTopTargetId(hintOnTopId);
}

// Releases by the remembered id without touching the view, so it still works after a lift has
// taken the view's data.
void BigDropInteractionHandler::OnInteractionTargetExit() {
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance())
        bubbles->ReleasePutOnTopTargetId(hintOnTopId);
    hintOnTopId = SGuid::Empty();
}

// The entry has no text of its own here; the view's BubbleDrawableWidgets passes the list on with
// the drop's id to name it.
InteractionInfos BigDropInteractionHandler::GetInteractionInfos() { return InteractionInfos(InteractionInfo()); }

// The view is released by the removal, so everything it is needed for is read first.
bool BigDropInteractionHandler::Interact() {
    const Ref<DropView> view = drop.Get();
    const Ref<DropData> dropData = view ? view->Data() : nullptr;
    const Ref<Item> item = dropData ? dropData->GetItem() : nullptr;
    if (!item) return false;
    // A guest is refused before anything changes, so the drop stays in its scene.
    if (NetworkedWorld::IsGuest()) {
        UINotificator::Instance()->ShowSimpleTextNotificationOneTime("net_guest_leaves_drops");
        return false;
    }
    // The networked world hears of the lift while the drop is still in its scene. The strong
    // references taken above keep the data and item alive through the removal.
    NetworkedWorld::HoldBackLiftedDrop(dropData);
    MainGame::Instance()->dropSystem->RemoveDrop(dropData, dropData->WorldId());
    MainGame::GetPlayerData()->AddOverheadItem(item);
    return true;
}

std::string BigDropInteractionHandler::LocalizeHintWithActionIcon(std::string_view hintId, GameKey gameKey) {
    return ControllerIconLibrary::GetIconId(gameKey, {}, true) + MireLocBase::L(hintId);
}

// Null also when the lying item is a body that no zombie shares its id with; HasInteraction2 then
// turns false and lifting is what remains.
Ref<ZombieWgoData> ZombieDropInteractionHandler::TryGetZombie() const {
    const Ref<DropView> view = View();
    const Ref<DropData> dropData = view ? view->Data() : nullptr;
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    if (!dropData || !dropData->GetItem() || !zombies) return {};
    return zombies->GetZombie(dropData->UniqueId());
}

// The lying item is the zombie's body: whoever lifts or inspects it works on the zombie's own.
void ZombieDropInteractionHandler::LinkItemToZombieData() const {
    // A zombie found means that the view, its data and its item were there, so the chain below
    // needs no checks of its own.
    const Ref<ZombieWgoData> zombie = TryGetZombie();
    if (zombie) zombie->zombieItem = View()->Data()->GetItem();
}

bool ZombieDropInteractionHandler::Interact() {
    // Linking has to come before the lift: once the view has lost its data, TryGetZombie finds
    // nothing.
    LinkItemToZombieData();
    return BigDropInteractionHandler::Interact();
}

bool ZombieDropInteractionHandler::Interact2() {
    const Ref<DropView> view = View();
    if (!view || !view->Data() || !TryGetZombie()) return false;
    LinkItemToZombieData();
    MireUI::GetWindow<UIZombieWorkerWindow>()->Open(New<UIZombieWorkerWindowData>(view->Data()));
    return true;
}

InteractionInfos ZombieDropInteractionHandler::GetInteractionInfos() {
    InteractionInfos infos;
    const std::string name = ShownNameOf(TryGetZombie());
    if (HasInteraction())
        infos.list.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), name));
    if (HasInteraction2())
        infos.list.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("action_inspect", GameKey::Action), name));
    return infos;
}

// Its hint is the keeper's target's like any big drop's, so that it rises over him where he stands behind the body.
void ZombieDropInteractionHandler::OnInteractionTargetEnter() {
    BigDropInteractionHandler::OnInteractionTargetEnter();
    const Ref<DropView> view = View();
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (view && view->Data() && bubbles) bubbles->Display(Ref<IBubbleDrawable>(view));
}

// Asks for the view but not its data. A view that is released hides its bubble itself, in
// PrepareForRelease, while it still has the id to name it.
void ZombieDropInteractionHandler::OnInteractionTargetExit() {
    BigDropInteractionHandler::OnInteractionTargetExit();
    const Ref<DropView> view = View();
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (view && bubbles) bubbles->Hide(Ref<IBubbleDrawable>(view));
}

InteractionInfos DisabledDropInteractionHandler::GetInteractionInfos() { return {}; }

}  // namespace hollowmere
