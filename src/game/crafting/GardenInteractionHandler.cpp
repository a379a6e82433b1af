/*
 * Decides what an interaction with a bed does, whether it is offered and which hint is shown. All
 * three answers depend on the state of the bed's craft component and the item in the player's
 * hand. Seeds and fertilizers take the direct path through PlantOrFertilizeByHand to TryApplySeed
 * or TryApplyFertilizer, and other cases end in the window or in nothing at all. A worker put on
 * the bed for the direct path has to be taken off again on every way out. Interact, HasInteraction
 * and FormInteractionInfo test the same conditions separately, so a change to one usually needs a
 * matching change in the others.
 */
#include "game/crafting/GardenInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsSounds.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/progression/PhraseData.h"
#include "game/rendering/WorldFX.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/stations/UIGardenBedWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/CustomInteraction.h"

namespace hollowmere {

REFLECT(GardenInteractionHandler, WGOInteractionHandlerBase) {}

namespace {

constexpr std::string_view GARDENING_TALENT = "talent_green";
constexpr std::string_view NO_MASTERY_THOUGHT = "gardening_no_mastery";

// A craft whose finish is delayed still counts as started, so nothing can be planted over it
// before it has ended.
bool IsCraftStarted(const Ref<CraftComponent>& craft) {
    const CraftComponentStatus status = craft->Status();
    return status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
}

// An item record can exist and still mean empty hands: a blank id and the id "empty" both count as
// holding nothing.
bool IsRealItem(const Ref<Item>& item) { return item && !item->id.empty() && item->id != "empty"; }

void ThinkNoMastery() {
    Bubble::Talk(PhraseData{.isPlayer = true,
                            .text = std::string(NO_MASTERY_THOUGHT),
                            .speechType = SpeechBubbleType::Think,
                            .cornerPosition = ForceCornerPosition::Auto});
}

}  // namespace

bool GardenInteractionHandler::IsHeldSeed(const Ref<Item>& item) {
    return IsRealItem(item) && item->Definition() && item->Definition()->isSeed;
}

bool GardenInteractionHandler::IsHeldFertilizer(const Ref<Item>& item) {
    return IsRealItem(item) && item->Definition() && item->Definition()->isFertilizer;
}

// Growing crafts are known by their listing in the balance data, not by the form of their id.
// Without loaded balance no craft counts as growing.
bool GardenInteractionHandler::IsGrowingCraft(std::string_view craftId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    return balance && balance->gardenGrowingCrafts.Contains(craftId);
}

Ref<Item> GardenInteractionHandler::HeldItem() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->interactingItem : nullptr;
}

bool GardenInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    const Ref<WgoData> bed = Data();
    const Ref<CraftComponent> craft = bed ? bed->GetCraftComponent() : nullptr;
    if (!craft) return false;
    const Ref<Item> held = HeldItem();
    // A started craft sends even a held seed to the other branch, where the current element
    // decides.
    if (!IsCraftStarted(craft) && (IsHeldSeed(held) || IsHeldFertilizer(held))) {
        const Ref<CraftDef> gardenCraft = TryFindGardenCraft(held, bed, true);
        if (!gardenCraft || HasAssignedGardenOrder(bed)) return false;
        // A fertilizer that finds no free slot is not refused: it skips the direct path and falls
        // through to the window.
        const bool fertilizerWithoutRoom = IsHeldFertilizer(held) && !HasFreeFertilizerPerkSlot(bed);
        if (!fertilizerWithoutRoom) return PlantOrFertilizeByHand(interactor ? interactor : Interactor(), held);
    } else {
        const Ref<CraftElementBase> current = craft->CurrentCraftElement();
        // A current element that is not a growing craft, such as one still being worked on, takes
        // the interaction without opening the window.
        if (current && !IsGrowingCraft(current->CraftId())) return true;
    }
    OpenGardenBedWindow(bed);
    return true;
}

bool GardenInteractionHandler::PlantOrFertilizeByHand(const Ref<PlayerController>& player, const Ref<Item>& held) {
    const Ref<WgoData> bed = Data();
    const Ref<CraftDef> gardenCraft = TryFindGardenCraft(held, bed, true);
    // The flag remembers that the bed had no worker, so the exits below take off only a worker set
    // here and leave one that was already present. The worker is set before the craft element is
    // built because MakeGardenElement calculates its parameters from the bed's worker.
    const bool playerWasMadeWorker = !bed->Worker();
    if (playerWasMadeWorker) bed->TrySetWorker(player);
    // At least level 1 in the gardening branch is required. This stands before Clear, so a player
    // without mastery leaves the craft component as it was.
    if (!player || player->GetMasteryLevelForTalentBranch(GARDENING_TALENT) < 1) {
        if (playerWasMadeWorker) bed->ClearWorker();
        ThinkNoMastery();
        return false;
    }
    // The component is emptied before ApplyHeldItem asks it whether the new craft may start, so
    // leftovers of an earlier craft cannot affect that answer.
    bed->GetCraftComponent()->Clear();
    if (ApplyHeldItem(held, gardenCraft, bed)) {
        ClearWorkerAndUpdateVisuals(playerWasMadeWorker, bed);
        // This must follow the instant fertilizer craft, because the slot number goes to a
        // fertilizer perk that is already on the bed without one.
        if (IsHeldFertilizer(held)) TryAssignPerkSlotForNewestAddedPerk();
        return true;
    }
    if (playerWasMadeWorker) bed->ClearWorker();
    Log::Message("Can not start planting craft");
    return false;
}

bool GardenInteractionHandler::ApplyHeldItem(const Ref<Item>& held, const Ref<CraftDef>& craft,
                                             const Ref<WgoData>& bed) {
    // The seed test comes first, so an item flagged as both seed and fertilizer is planted and
    // needs no perk slot.
    if (IsHeldSeed(held)) return TryApplySeed(held, craft, bed);
    return HasFreeFertilizerPerkSlot(bed) && TryApplyFertilizer(held, craft, bed);
}

bool GardenInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    const Ref<WgoData> bed = Data();
    const Ref<CraftComponent> craft = bed ? bed->GetCraftComponent() : nullptr;
    if (!craft) return false;
    const Ref<Item> held = HeldItem();
    const bool holdsGardenItem = IsHeldSeed(held) || IsHeldFertilizer(held);
    if (!IsCraftStarted(craft) && holdsGardenItem && !HasAssignedGardenOrder(bed)) {
        // With a garden item in hand, the interaction is offered only if a craft for that item can
        // be made in this bed.
        return static_cast<bool>(TryFindGardenCraft(held, bed, true));
    }
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (!current) return true;
    // An element that is neither growing nor started offers nothing, while a bed without any
    // element was accepted above.
    return IsGrowingCraft(current->CraftId()) || IsCraftStarted(craft);
}

bool GardenInteractionHandler::HasInteraction(const Ref<CustomInteraction>& customInteraction) {
    return customInteraction && customInteraction->IsInteractable(Data());
}

InteractionInfos GardenInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    const Ref<WgoData> bed = Data();
    const Ref<CraftComponent> craft = bed ? bed->GetCraftComponent() : nullptr;
    // Hints from the base class take precedence; the garden hints are worked out only when it gave
    // none.
    if (!infos.IsEmpty() || !craft) return infos;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    const Ref<CraftDefBase> currentDef = current ? current->Def() : nullptr;
    if (IsCraftStarted(craft)) {
        // A craft that does not run by itself needs work with a tool, so its hint names the tool.
        // An automatic craft, or one without a definition, can only be inspected.
        if (currentDef && !currentDef->isAuto) return InteractionInfos(GetInteractionInfoByUsingTool(true));
        return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("action_inspect", GameKey::Interaction)));
    }
    const Ref<Item> held = HeldItem();
    if (!IsRealItem(held) && !current) {
        return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("action_inspect", GameKey::Interaction)));
    }
    if (current || HasAssignedGardenOrder(bed)) {
        std::string customHint;
        if (TryGetCustomInteractionStr(customHint)) infos.Add(InteractionInfo(customHint));
        return infos;
    }
    std::string hintId;
    if (IsHeldSeed(held)) {
        hintId = "hint_plant";
    } else if (IsHeldFertilizer(held)) {
        // The hint follows Interact: with 3 fertilizer perks and 3 slots, 3 < 3 fails, the window
        // would open, and the hint says inspect.
        hintId = HasFreeFertilizerPerkSlot(bed) ? "hint_fertilize" : "action_inspect";
    }
    // A real item that is neither seed nor fertilizer leaves the id empty, and no hint is added.
    if (!hintId.empty()) infos.Add(InteractionInfo(LocalizeHintWithActionIcon(hintId, GameKey::Interaction)));
    return infos;
}

void GardenInteractionHandler::OpenGardenBedWindow(const Ref<WgoData>& bed) {
    if (const Ref<UIGardenBedWindow> window = MireUI::GetWindow<UIGardenBedWindow>()) {
        window->Open(New<UIGardenBedWindowData>(bed));
    }
}

void GardenInteractionHandler::PlayPlantingFeedback() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return;
    if (const Ref<PlayerView> view = player->View()) {
        if (view->GetPlayerAnimation()) view->GetPlayerAnimation()->SetState(AnimationState::Planting);
    }
    // The effect appears at the player's position, not the bed's. A missing view or player record
    // skips only its own part, and the sound still plays.
    if (const Ref<PlayerData> record = MainGame::GetPlayerData()) {
        WorldFX::Spawn(record->Position(), std::string(MireConsts::SFX::PLANTING));
    }
    MireAudio::Play(MireConsts::SFX::PLANTING);
}

// The caller passes on whether it made the player the worker, so a gardener who was already at the
// bed keeps the place. The held item is refreshed after the craft has been applied.
void GardenInteractionHandler::ClearWorkerAndUpdateVisuals(bool playerWasMadeWorker, const Ref<WgoData>& bed) {
    if (playerWasMadeWorker && bed) bed->ClearWorker();
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) player->UpdateInteractingItem();
    PlayPlantingFeedback();
}

}  // namespace hollowmere
