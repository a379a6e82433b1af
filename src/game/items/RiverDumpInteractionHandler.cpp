/*
 * Lets the player throw a carried corpse into the river. Init looks for the receiver among the
 * object's children and keeps a weak link to it, so later calls fetch it anew and check for null.
 * The base handler goes first in asking, interacting and forming hints, and the body comes into
 * play when the base has nothing to offer. Interact hands the body to the drop system, then takes
 * it from the player and refreshes the widgets.
 */
#include "game/items/RiverDumpInteractionHandler.h"

#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

constexpr std::string_view DROP_BODY_HINT = "hint_drop_body";
constexpr std::string_view PLACE_BODY_HINT = "hint_place_body";

bool IsInsertableBody(const Ref<Item>& item) {
    if (!item || item->IsEmpty()) return false;
    return Item::IsItemTheSameByGroupId(item, "corpse") && !item->HasItemsByItemType(ItemType::Demon);
}

// Where the carried body is now: the carried view when the player shows one.
Vector3 CarriedBodyPosition(const Ref<PlayerController>& player) {
    // Without an animation the player's own position serves, and without a player the zero point.
    const Ref<PlayerView> view = player ? player->View() : nullptr;
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
    if (animation) return animation->OverheadItemWorldPosition();
    return player ? player->GetTransform()->Position() : Vector3::ZERO;
}

}  // namespace

Ref<IWGOInteractionHandler> RiverDumpInteractionHandler::Init(const Ref<Wgo>& wgo) {
    // Inactive children are searched too, so a receiver that is switched off at this moment is
    // still found.
    receiver = wgo ? wgo->GetComponentInChildren<RiverBodyReceiver>(Inactive::Include) : nullptr;
    if (!receiver && wgo) {
        Log::Error("[RiverDumpInteractionHandler] RiverBodyReceiver not found on [" + wgo->GetSceneObject()->Name() +
                   "]");
    }
    return WGOInteractionHandlerBase::Init(wgo);
}

void RiverDumpInteractionHandler::OnInteractionTargetEnter(const Ref<PlayerController>& interactor) {
    if (const Ref<RiverBodyReceiver> river = receiver.Get()) river->SetDynamicBubbleEnabled(true);
    WGOInteractionHandlerBase::OnInteractionTargetEnter(interactor);
}

void RiverDumpInteractionHandler::OnInteractionTargetExit() {
    if (const Ref<RiverBodyReceiver> river = receiver.Get()) river->SetDynamicBubbleEnabled(false);
    WGOInteractionHandlerBase::OnInteractionTargetExit();
}

Ref<RiverBodyReceiver> RiverDumpInteractionHandler::Receiver() const { return receiver.Get(); }

// Apart from what the base offers, this needs both a body that can be thrown and a river with a
// flow spline, the same conditions that Interact checks again.
bool RiverDumpInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::HasInteraction(interactor)) return true;
    const Ref<RiverBodyReceiver> river = receiver.Get();
    return HasInsertableOverheadBodyItem() && river && river->HasFlowSpline();
}

bool RiverDumpInteractionHandler::TryGetInsertableOverheadBodyItem(Ref<Item>& body) const {
    // Cleared first, so that without player data the caller gets null and not an old item.
    body = nullptr;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && player->TryGetOverheadItem(&IsInsertableBody, body);
}

bool RiverDumpInteractionHandler::HasInsertableOverheadBodyItem() const {
    Ref<Item> body;
    return TryGetInsertableOverheadBodyItem(body);
}

bool RiverDumpInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    Ref<Item> body;
    const Ref<RiverBodyReceiver> river = receiver.Get();
    if (!TryGetInsertableOverheadBodyItem(body) || !river || !river->HasFlowSpline()) return false;
    const Ref<PlayerController> player = interactor ? interactor : MainGame::GetPlayerController();
    const Ref<MainGame> game = MainGame::Instance();
    // The drop system comes first: when it refuses, the body stays with the player and the count
    // is unchanged. The position is also read here, while the body is still carried.
    if (!game || !game->riverDropSystem->BeginDump(body, river, CarriedBodyPosition(player))) return false;
    const Ref<PlayerData> playerData = MainGame::GetPlayerData();
    // Not null at this point, because the body was found through the same player data.
    playerData->RemoveOverheadItem(body);
    playerData->SubRes("cur_bodies_count", 1);
    const Ref<WorldZoneData> zone = playerData->CurrentWorldZoneData();
    // Drawn after the body count has gone down, and only when the player is in the morgue.
    if (zone && zone->id == "morgue") GUIElements::Instance()->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>());
    if (const Ref<Wgo> wgo = AssignedWgo()) wgo->DrawWidgets();
    return true;
}

// Languages that have no text of their own for throwing a body in fall back to the placing one.
InteractionInfos RiverDumpInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints of the base handler win; the body hint appears when there are none and a suitable body
    // is carried.
    if (!infos.IsEmpty() || !HasInsertableOverheadBodyItem()) return infos;
    // A missing text comes back as the id itself, so equality means that the language has none.
    const bool hasOwnText = MireLocBase::L(DROP_BODY_HINT) != DROP_BODY_HINT;
    const std::string_view hintId = hasOwnText ? DROP_BODY_HINT : PLACE_BODY_HINT;
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon(hintId, GameKey::Interaction)));
}

}  // namespace hollowmere
