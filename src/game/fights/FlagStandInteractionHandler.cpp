/*
 * Chooses between taking, putting and swapping from two facts: whether the player carries a flag,
 * and whether the stand's record links to one. The link is a flag id kept as text in the record,
 * apart from the view's stand component, so each move has to bring both into line. It also sets
 * the flag's interaction lock, which is on while carried and off once placed. The stand's bubble
 * point is borrowed from the flag in it.
 */
#include "game/fights/FlagStandInteractionHandler.h"

#include "game/fights/FightingGameController.h"
#include "game/fights/FlagInteractionHints.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

namespace {

// The stand that FlagPlacementPoint spawns, "flag_stand_one_time", ends this way and is removed
// once its flag is taken.
constexpr std::string_view ONE_TIME_SUFFIX = "one_time";

Ref<Wgo> Carried(const Ref<PlayerController>& player) { return player ? player->AttachedWgo() : nullptr; }

Ref<Transform> BubblePointOf(const Ref<Wgo>& flag) {
    const Ref<WgoPart> part = flag ? flag->MainWgoPart() : nullptr;
    return part ? part->BubblePoint() : nullptr;
}

}  // namespace

Ref<FlagStandComponent> FlagStandInteractionHandler::StandComponent() const {
    const Ref<Wgo> stand = AssignedWgo();
    return stand ? stand->GetComponentInChildren<FlagStandComponent>(Inactive::Include) : nullptr;
}

void FlagStandInteractionHandler::SetStandLink(const std::string& flagText) {
    if (const Ref<WgoData> stand = Data()) stand->GetGameResStr().Set(std::string(GAME_RES_STR_KEY), flagText);
}

// A link to a flag that no longer exists is cleared as it is read.
SGuid FlagStandInteractionHandler::AssociatedFlagSGuid() {
    const Ref<WgoData> stand = Data();
    if (!stand) return {};
    const std::string text = stand->GameResStrIfMade().Get(GAME_RES_STR_KEY);
    if (text.empty()) return {};
    // Text that does not parse ends like a link to a missing flag: both reach the clearing below.
    const SGuid id = SGuid::ParseOrEmpty(text);
    if (!id.IsEmpty() && MainGame::GetWorldData()->GetWgoData(id)) return id;
    SetStandLink({});
    return {};
}

bool FlagStandInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::HasInteraction(interactor)) return true;
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    // One of the two is enough: a carried flag can be put in, a linked one can be taken out.
    return Carried(player) || !AssociatedFlagSGuid().IsEmpty();
}

bool FlagStandInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    if (!player) return false;
    const Ref<Wgo> carried = Carried(player);
    const SGuid heldId = AssociatedFlagSGuid();
    // The id can be valid while no view is found. Taking then only resets the bubble point, and
    // swapping does nothing.
    const Ref<Wgo> held = heldId.IsEmpty() ? nullptr : GameScene::GetWgoViewGlobal(heldId);
    if (!carried && heldId.IsEmpty()) return false;
    if (!carried) {
        // Nothing carried and a linked flag means take; carried and no link means put; carried and
        // linked means swap.
        TakeFlag(player, held);
    } else if (heldId.IsEmpty()) {
        PutFlag(player, carried);
    } else {
        SwapFlags(player, carried, held);
    }
    if (const Ref<Wgo> stand = AssignedWgo()) stand->DrawWidgets();
    return true;
}

void FlagStandInteractionHandler::TakeFlag(const Ref<PlayerController>& player, const Ref<Wgo>& flag) {
    const Ref<Wgo> stand = AssignedWgo();
    if (flag) {
        const Ref<FlagStandComponent> component = StandComponent();
        // The stand lets go before the player takes hold, so the flag is not attached to both.
        if (component) component->DetachFlag(true);
        player->AttachTheFlag(flag);
        SetStandLink({});
        // Locked while carried, so that FlagInteractionHandler does not offer the same flag for
        // taking again.
        AgentsGroupFlagController::SetInteractionLocked(flag, true);
        const Ref<WgoData> record = Data();
        if (record && record->id.ends_with(ONE_TIME_SUFFIX)) {
            const Ref<FightingGameController> fight = FightingGameController::Registered();
            // The component leaves the fight's list before its stand is removed, so the list does
            // not keep a stand that is gone.
            if (component && fight && fight->CurrentFightState() != FightState::Disabled) {
                fight->FlagStandComponents().Remove(component);
            }
            if (stand) stand->RemoveWithData();
        }
    }
    if (stand) stand->SetCustomBubblePoint(nullptr);
}

void FlagStandInteractionHandler::PutFlag(const Ref<PlayerController>& player, const Ref<Wgo>& carried) {
    player->RemoveTheFlag();
    PlaceFlag(carried);
    if (const Ref<Wgo> stand = AssignedWgo()) stand->SetCustomBubblePoint(BubblePointOf(carried));
}

void FlagStandInteractionHandler::SwapFlags(const Ref<PlayerController>& player, const Ref<Wgo>& carried,
                                            const Ref<Wgo>& held) {
    // Without a view there is nothing to hand over, so the player keeps the carried flag.
    if (!held) return;
    // The order frees each side before it is filled: the stand drops its flag, the player gives up
    // the carried one, and only then are they exchanged. The link needs no clearing, since
    // PlaceFlag overwrites it with the new flag's id.
    if (const Ref<FlagStandComponent> component = StandComponent()) component->DetachFlag(true);
    player->RemoveTheFlag();
    PlaceFlag(carried);
    player->AttachTheFlag(held);
    AgentsGroupFlagController::SetInteractionLocked(held, true);
    if (const Ref<Wgo> stand = AssignedWgo()) stand->SetCustomBubblePoint(BubblePointOf(carried));
}

// The half shared by putting and swapping. With no stand component, the flag's record simply gets
// the stand's position. The link is written in both cases, and the lock comes off because the flag
// is no longer carried.
void FlagStandInteractionHandler::PlaceFlag(const Ref<Wgo>& flag) {
    const Ref<FlagStandComponent> component = StandComponent();
    if (component) {
        component->AttachFlag(flag, true);
        component->TryToSyncFlagPosition();
    } else if (flag->Data() && Data()) {
        flag->Data()->SetPosition(Data()->Position());
    }
    if (flag->Data()) SetStandLink(flag->Data()->UniqueId().Id());
    AgentsGroupFlagController::SetInteractionLocked(flag, false);
}

void FlagStandInteractionHandler::ApplyCustomBubblePoint() {
    const Ref<Wgo> stand = AssignedWgo();
    if (!stand) return;
    const SGuid flagId = AssociatedFlagSGuid();
    if (flagId.IsEmpty()) {
        stand->SetCustomBubblePoint(nullptr);
        return;
    }
    // If the linked flag has no view, the stand keeps the bubble point it had.
    if (const Ref<Wgo> flag = GameScene::GetWgoViewGlobal(flagId)) stand->SetCustomBubblePoint(BubblePointOf(flag));
}

InteractionInfos FlagStandInteractionHandler::FormInteractionInfo() {
    // Forming the hint also refreshes the bubble point, so it follows the current link.
    ApplyCustomBubblePoint();
    const InteractionInfos base = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!base.list.IsEmpty()) return base;
    const Ref<PlayerController> player = Interactor();
    // Carrying is tested first, so a stand that already holds a flag shows the put hint for a swap
    // too.
    if (Carried(player)) return FlagInteractionHints::WithIcon("hint_put_flag", FlagInteractionHints::INSERT_ICON);
    if (!AssociatedFlagSGuid().IsEmpty()) {
        return FlagInteractionHints::WithIcon("hint_take_flag", FlagInteractionHints::TAKE_ICON);
    }
    return {};
}

}  // namespace hollowmere
