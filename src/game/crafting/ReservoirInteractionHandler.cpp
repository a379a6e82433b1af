/*
 * Turns a press at a reservoir into fishing by stages: Interact asks RefusalThought for the first
 * unmet condition, StartFishing walks the player to a dock point, and the walk's callback opens
 * the tutorial or the fishing window. The rod's definition waits in pendingRodDef meanwhile,
 * because the callbacks carry no rod of their own. Rod, baits and fish are read afresh on each
 * press, from the player's data and the reservoir's resources. FormInteractionInfo looks for the
 * rod with the same helper as RefusalThought, so hint and refusal agree about it.
 */
#include "game/crafting/ReservoirInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/FishingDef.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/body/PlayerLocalAreaMovement.h"
#include "game/progression/PhraseData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ReservoirInteractionHandler, WGOInteractionHandlerBase) {}

namespace {

constexpr float WALK_SPEED = 1.5f;

// What the keeper thinks when he cannot fish here yet.
constexpr const char* NO_ROD_THOUGHT = "fishing_no_rod";
constexpr const char* NO_MASTERY_THOUGHT = "fishing_no_mastery";
constexpr const char* NO_FISH_THOUGHT = "fishing_no_fish";
constexpr const char* NO_BAIT_THOUGHT = "fishing_no_bait";
constexpr const char* HANDS_FULL_THOUGHT = "fishing_hands_full";

void Think(std::string textId) {
    Bubble::Talk(PhraseData{.isPlayer = true, .text = std::move(textId), .speechType = SpeechBubbleType::Think});
}

// A missing player, a missing tool belt and an empty item all come back as null, so callers need a
// single test.
Ref<Item> RodOnToolBelt() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player || !player->toolBeltInventory) return nullptr;
    const Ref<Item> rod = player->toolBeltInventory->GetItemByType(ItemType::FishingRod);
    return rod && !rod->IsEmpty() ? rod : nullptr;
}

// The player's baits, then the bare hook, which some fish take as well.
List<Ref<Item>> OfferedBaits() {
    List<Ref<Item>> baits = MainGame::GetPlayerData()->GetInventory()->GetItemsByType(ItemType::Bait, true);
    // This entry keeps the list from ever being empty, so a player without baits is still matched
    // against fish that take the bare hook.
    baits.Add(New<Item>(ReservoirInteractionHandler::NO_BAIT_ITEM_ID, 1));
    return baits;
}

}  // namespace

// The first failed check wins: a player with neither rod nor mastery is told only about the rod.
// Interact relies on an empty result meaning that a rod is on the belt.
std::string ReservoirInteractionHandler::RefusalThought(const Ref<PlayerController>& player) const {
    if (!RodOnToolBelt()) return NO_ROD_THOUGHT;
    // Whatever he carries would be left on the bank, a zombie or a body among it: he puts it down himself first.
    if (MainGame::GetPlayerData()->HasOverheadItem()) return HANDS_FULL_THOUGHT;
    if (!player || player->GetMasteryLevelForTalentBranch(TALENT_BRANCH) < 1) return NO_MASTERY_THOUGHT;
    const Ref<WgoData> reservoir = Data();
    List<Ref<FishingDef>> fish = FishingDef::GetAllForReservoir(reservoir->id);
    // The stock is a resource of the reservoir under each fish's id. With 3 of one kind and 0 of
    // another, only the first stays, and only its baits count below.
    fish.RemoveAll([&](const Ref<FishingDef>& kind) { return reservoir->GetGameRes(kind->fishId) == 0; });
    if (fish.IsEmpty()) return NO_FISH_THOUGHT;
    if (FishingDef::GetAvailableBaits(OfferedBaits(), fish).IsEmpty()) return NO_BAIT_THOUGHT;
    return {};
}

bool ReservoirInteractionHandler::Interact(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::Interact(player)) return true;
    // The same test as in HasInteraction. A single carried thing passes it and is answered by the
    // hands-full thought instead.
    if (MainGame::GetPlayerData()->HasMultipleOverheadItems()) return false;
    if (const std::string thought = RefusalThought(player); !thought.empty()) {
        Think(thought);
        return true;
    }
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    // A craft already started here uses up the press without a new walk. The rod is not null at
    // this point, since RefusalThought has just found it.
    if (!craft || !craft->IsStarted()) StartFishing(RodOnToolBelt()->Definition());
    return true;
}

bool ReservoirInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    return !MainGame::GetPlayerData()->HasMultipleOverheadItems();
}

void ReservoirInteractionHandler::StartFishing(Ref<ItemDef> fishingRodDef) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<DockPoint> spot = AssignedWgo()->TryGetDockPointForWorker(false, player->MovablePosition());
    // Tested before anything is dropped or stored, so without a spot the player keeps what he
    // holds.
    if (!spot) {
        Log::Error("[ReservoirInteractionHandler]: No dock point for fishing");
        return;
    }
    const Ref<PlayerData> playerData = MainGame::GetPlayerData();
    // Interact has already refused full hands, but StartFishing is public and can be entered
    // without that check.
    if (playerData->HasOverheadItem()) playerData->DropOverheadItem();
    // Must be set before the path starts, because OpenFishingWindow reads it after the arrival.
    pendingRodDef = std::move(fishingRodDef);
    const Ref<GameScene> scene = player->CurrentGameScene();
    const std::string sceneId = scene ? scene->Id() : playerData->currentGameSceneId;
    player->GetMovementComponent()->StartPath(spot->GetTransform()->Position(), sceneId, sceneId, MovementType::Direct,
                                              WALK_SPEED, {},
                                              {this, &ReservoirInteractionHandler::OnFishingSpotReached},
                                              player->GetPlayerLocalAreaMovement()->PathRequester());
}

// The first fishing of a game that offers the tutorial shows it before the window.
void ReservoirInteractionHandler::OnFishingSpotReached() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // When the resource is 0 the window opens at once and the flag stays false, so a later visit
    // with the resource at 1 still brings the tutorial.
    if (player->interactedWithFishingReservoirOnce || player->GetRes(TUTORIAL_RES) <= 0) {
        OpenFishingWindow();
        return;
    }
    // Set before the tutorial opens, so the next arrival goes straight to fishing.
    player->interactedWithFishingReservoirOnce = true;
    MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>(TUTORIAL_HEADER),
                                                {this, [this](Ref<UITutorialWindowData>) { OpenFishingWindow(); }});
}

void ReservoirInteractionHandler::OpenFishingWindow() {
    MireUI::GetWindow<UIFishingWindow>()->Open(New<UIFishingWindowData>(AssignedWgo(), pendingRodDef));
}

InteractionInfos ReservoirInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    InteractionInfo hint = GetInteractionInfoByUsingTool(false);
    // Without a rod the key would only bring his thought that he needs one: the row shows the rod he lacks, locked,
    // as a tree shows the axe, instead of offering a cast.
    if (!RodOnToolBelt()) {
        hint.equippedItemType = ItemType::FishingRod;
        hint.isItemEquipped = false;
        return InteractionInfos(hint);
    }
    // Only a hint whose tool is equipped gives way to the custom or the bait text; otherwise the
    // tool row stays as it was formed.
    if (hint.equippedItemType != ItemType::None && hint.isItemEquipped) {
        std::string custom;
        hint = TryGetCustomInteractionStr(custom)
                   ? InteractionInfo(custom)
                   : InteractionInfo(LocalizeHintWithActionIcon("ui_submit_bait", GameKey::Interaction));
    }
    return InteractionInfos(hint);
}

}  // namespace hollowmere
