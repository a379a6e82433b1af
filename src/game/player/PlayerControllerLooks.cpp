/*
 * Turns what the player carries, holds and wears into animator layers and sprite presets. Overhead
 * and armour calls first settle what the player's record says, then set layer weights on the
 * PlayerAnimation taken from the view, so the view must exist before they run. The flags
 * isOverheadActive, overheadVisualsSuppressed, isArmorViewActive and armorViewUsesHelmet carry the
 * state between calls. A banner is lifted by AttachTheFlag and handed back by RemoveTheFlag, with
 * the BannerView keeping its variation in between.
 */
#include "game/definitions/ItemType.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/BannerView.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/streaming/chunks/IChunkableObject.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// The layers of the player's animator that these looks raise.
constexpr int OVERHEAD_LAYER = 3;
constexpr int OVERHEAD_INTERACTING_LAYER = 5;
constexpr int ARMOR_LAYER = 7;
constexpr int ARMOR_WITH_SWORD_LAYER = 8;
constexpr int ARMOR_WITH_BOW_LAYER = 10;
constexpr int ARMOR_NO_HELMET_LAYER = 18;

}  // namespace

// While visuals are suppressed nothing is drawn, but isOverheadActive still records whether there
// is a load. The drawing path does not look at the list's length and marks the load active, so a
// caller with nothing to show goes through RemoveOverheadItem instead.
void PlayerController::SetOverheadItems(const List<Ref<Item>>& items) {
    if (overheadVisualsSuppressed) {
        HideOverheadVisuals();
        isOverheadActive = !items.IsEmpty();
        return;
    }
    const Ref<PlayerAnimation> animation = playerView->GetPlayerAnimation();
    animation->SetLayerWeight(OVERHEAD_LAYER, 1);
    animation->SetOverheadItems(items);
    isOverheadActive = true;
}

// A null item and an empty one both count as carrying nothing.
void PlayerController::SetOverheadItem(const Ref<Item>& item) {
    if (item && !item->IsEmpty()) {
        SetOverheadItems({item});
    } else {
        RemoveOverheadItem();
    }
}

// Leaves isOverheadActive alone, so a load that is merely hidden still counts as carried.
void PlayerController::HideOverheadVisuals() {
    const Ref<PlayerAnimation> animation = playerView->GetPlayerAnimation();
    animation->SetLayerWeight(OVERHEAD_LAYER, 0);
    animation->RemoveOverheadItem();
}

void PlayerController::RemoveOverheadItem() {
    HideOverheadVisuals();
    isOverheadActive = false;
}

void PlayerController::SetOverheadVisualsSuppressed(bool suppressed) {
    if (suppressed == overheadVisualsSuppressed) return;
    // The flag has to change before the redraw, because SetOverheadItems reads it. The redraw
    // takes the items from the record, so a load that changed while hidden comes back as it is
    // now.
    overheadVisualsSuppressed = suppressed;
    if (playerData && playerData->HasOverheadItem()) {
        SetOverheadItems(playerData->OverheadItems());
    } else {
        RemoveOverheadItem();
    }
}

// A seed in hand and a big item overhead do not go together: the one carried item is put down first.
void PlayerController::SetInteractingItem(const Ref<Item>& item, int totalCount) {
    // With several big items overhead the call ends here: nothing is dropped and nothing is taken
    // in hand.
    if (playerData->HasMultipleOverheadItems()) return;
    if (playerData->HasOverheadItem()) playerData->DropOverheadItem();
    playerView->GetPlayerAnimation()->SetLayerWeight(OVERHEAD_INTERACTING_LAYER, 1);
    if (item) playerView->SetInteractingItem(item, totalCount);
}

void PlayerController::RemoveInteractingItem() {
    // The layer stays raised while a load is active overhead; only the item in hand goes away.
    if (!isOverheadActive) playerView->GetPlayerAnimation()->SetLayerWeight(OVERHEAD_INTERACTING_LAYER, 0);
    playerView->RemoveInteractingItem();
}

// Armour

void PlayerController::SetArmorView(bool isActive, std::optional<int> armorIndex, bool withHelmet) {
    // Set first, because UpdateArmorLayers does nothing while this is false.
    isArmorViewActive = isActive;
    bool helmetShown = false;
    const Ref<PlayerAnimation> animation = playerView->GetPlayerAnimation();
    if (isActive) {
        // Must precede the colour lookup: GetEquippedArmorColorIndex reads the belt, and armour
        // still in the bag would give it index 0.
        TryEquipArmorFromInventory();
        armorViewUsesHelmet = withHelmet;
        const int colorIndex = armorIndex.value_or(GetEquippedArmorColorIndex());
        const Ref<SkinPresetHM2> look = PlayerSkinHelper::GetArmorPreset(withHelmet);
        // Judged by the preset that came back rather than by withHelmet, so the colours and the
        // blinking follow the look actually worn.
        helmetShown = look == PlayerSkinHelper::ArmorPreset();
        playerView->SetPlayerPreset(look, false);
        PlayerSkinHelper::ApplyArmorColorsByIndex(colorIndex, helmetShown);
        UpdateArmorLayers();
    } else {
        armorViewUsesHelmet = true;
        playerView->SetPlayerPreset(PlayerSkinHelper::CurrentPreset(), false);
        animation->ResetArmorLayers();
    }
    // Blinking is held off only while a helmet is shown; armour without one, or no armour view,
    // turns it on again for this reason.
    SetEyesBlinking(static_cast<int>(EyesBlinkingReason::ArmorEquippedEquippedState), !helmetShown);
}

// The weapon matters only under a helmet: unarmed gives layer 7, a melee weapon 8, a ranged one
// 10. Without a helmet it is layer 18 whatever is equipped. The choice is made only when this
// runs, so a weapon change needs another call to show.
void PlayerController::UpdateArmorLayers() {
    if (!isArmorViewActive) return;
    int layer = ARMOR_NO_HELMET_LAYER;
    if (armorViewUsesHelmet) {
        const bool armed = attackComponent && attackComponent->HasEquippedWeapon();
        if (!armed) {
            layer = ARMOR_LAYER;
        } else {
            layer = attackComponent->IsRangedWeapon() ? ARMOR_WITH_BOW_LAYER : ARMOR_WITH_SWORD_LAYER;
        }
    }
    const Ref<PlayerAnimation> animation = playerView->GetPlayerAnimation();
    // The reset goes before the raise; the other way round it could lower the layer just chosen.
    animation->ResetArmorLayers();
    animation->SetLayerWeight(layer, 1);
}

// The armour leaves the bag as it goes onto the belt, so that it is never in both.
void PlayerController::TryEquipArmorFromInventory() {
    // Armour already on the belt wins, and the bag is not searched.
    if (playerData->EquippedItemOfType(ItemType::BodyArmor)) return;
    const Ref<Item> armor = playerData->inventory->GetItemByType(ItemType::BodyArmor);
    if (!armor || armor->IsEmpty()) {
        Log::Warning("[PlayerController]: No armor in inventory");
        return;
    }
    playerData->inventory->RemoveItemFromInventoryByUID(armor);
    playerData->EquipItem(armor);
}

// Gives 0 when no armour is equipped or when its id has nothing after an underscore.
int PlayerController::GetEquippedArmorColorIndex() const {
    const Ref<Item> armor = playerData->EquippedItemOfType(ItemType::BodyArmor);
    int index = 0;
    if (armor) TryParseIndexFromItemId(armor->id, index);
    return index;
}

// The banner

namespace {

constexpr int CARRIED_FLAG_LAYER = 26;
constexpr std::string_view CARRIED_FLAG_STATE = "empty";

void SetChunkingIgnoredForFight(const Ref<Wgo>& wgo, bool ignored) {
    // The flag set is made only when the object has none, so reasons already recorded on it are
    // kept and only the Fighting one changes.
    if (!wgo->IgnoreMultiFlag()) wgo->SetIgnoreMultiFlag(ChunkingIgnoreFlag());
    wgo->IgnoreMultiFlag()->UpdateFlag(ChunkingIgnoreType::Fighting, ignored);
}

}  // namespace

// The flag's own object stays where it is, empty, and follows the player in the record until it is placed again.
void PlayerController::AttachTheFlag(const Ref<Wgo>& flagWgo) {
    const Ref<WgoPartData> main = flagWgo->Data()->MainWgoPartData();
    // The banner gets the variation before the object is switched to its empty state, because the
    // banner is where RemoveTheFlag reads it back from.
    if (const Ref<BannerView> banner = playerView->Banner()) banner->Show(true, main ? main->variationId : "");
    attachedWgo = flagWgo;
    flagWgo->SetInteractableCollidersState(false);
    flagWgo->SetLayerToAllColliders(CARRIED_FLAG_LAYER);
    flagWgo->Data()->ApplyWgoPartState(std::string(CARRIED_FLAG_STATE));
    SetChunkingIgnoredForFight(flagWgo, true);
}

// Restores only the part state; the collider, layer and chunking settings stay as AttachTheFlag
// left them. The variation is read before the banner is hidden.
Ref<Wgo> PlayerController::RemoveTheFlag() {
    const Ref<BannerView> banner = playerView->Banner();
    const std::string variationId = banner ? banner->GetCurVariationId() : "";
    if (banner) banner->Show(false);
    // The reference is weak, so the object may be gone by now. The banner is hidden in that case
    // too, and the caller gets none.
    const Ref<Wgo> flag = attachedWgo.Get();
    if (!flag) return {};
    attachedWgo = {};
    if (flag->Data()) flag->Data()->ApplyWgoPartState(variationId);
    return flag;
}

// Armour ids end in the index of their colours: "armor_2".
bool PlayerController::TryParseIndexFromItemId(std::string_view itemId, int& index) {
    // Only the part after the last underscore counts: "armor_2" gives 2, while "armor" and
    // "armor_" return false with index left at 0.
    index = 0;
    const size_t underscore = itemId.rfind('_');
    if (itemId.empty() || underscore == std::string_view::npos || underscore + 1 == itemId.size()) return false;
    return Strings::TryParse(itemId.substr(underscore + 1), index);
}

Ref<SkinPresetHM2> PlayerController::CurrentSkinPreset() const {
    const Ref<PlayerAnimation> animation = playerView ? playerView->GetPlayerAnimation() : nullptr;
    return animation ? animation->SkinPreset() : nullptr;
}

}  // namespace hollowmere
