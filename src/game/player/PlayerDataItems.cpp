/*
 * Uses, equips and picks up items. Use by hand goes from TryUseItemByHand, which asks
 * WouldGainFromUsing, to UseItem, which takes one unit from the bag before it grants anything,
 * unless the item stays on use. Picking up starts at CollectDrop, which sends resource drops to
 * CollectResDrop and the others to MoveDropIntoBag. A drop leaves the world only when nothing of
 * it is left. Both paths evaluate rules from the item's definition.
 */
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TechDef.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/PhraseData.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/UINotificator.h"

namespace hollowmere {

namespace {

void EvaluateAll(const List<Ref<MireExpression>>& rules, const Ref<Item>& item) {
    for (const Ref<MireExpression>& rule : rules) rule->Evaluate(item);
}

void RemoveFromWorld(const Ref<DropData>& drop) { MainGame::Instance()->dropSystem->RemoveDrop(drop, drop->WorldId()); }

// Each point adds itself to the player's resources when it arrives.
void LaunchTechPoints(const std::string& resName, int count, Vector3 from) {
    for (int i = 0; i < count; ++i) FlyingTechPoint::Drop(from, resName);
    MireAudio::Play("tech_point_collect");
}

constexpr char NOTHING_TO_GAIN_THOUGHT[] = "use_item_nothing_to_gain";

}  // namespace

void PlayerData::UseItem(Ref<Item> item) {
    const Ref<ItemDef> definition = item->Definition();
    if (!definition->CanBeUsed()) return;
    // An item that stays on use is not taken from the bag at all. For the others an empty result
    // means that there was no unit to take, and the use ends before any gain.
    if (!definition->stayOnUse && inventory->RemoveItemById(definition->id, 1).IsEmpty()) return;

    GameRes gains = definition->GetGameResOnUse();
    gains.RemoveZeroValues();
    res.Add(gains);
    if (!definition->onUseSound.empty()) MireAudio::Play(definition->onUseSound);
    EvaluateAll(definition->onUseExpressions, item);
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerUseItem, definition->id);
    OnItemUsed(item);
}

void PlayerData::TryUseItemByHand(const Ref<Item>& item, SaysWhy where) {
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    if (!definition || !definition->CanBeUsed()) return;
    if (!WouldGainFromUsing(definition)) {
        Bubble::Talk(PhraseData{.isPlayer = true,
                                .text = NOTHING_TO_GAIN_THOUGHT,
                                .speechType = SpeechBubbleType::Think,
                                .isOverBlackout = where == SaysWhy::OverTheWindows});
        return;
    }
    UseItem(item);
}

bool PlayerData::WouldGainFromUsing(const Ref<ItemDef>& definition) const {
    // The outcome of an expression is not known without running it, so having one is enough.
    if (!definition->onUseExpressions.IsEmpty()) return true;
    GameRes gains = definition->GetGameResOnUse();
    gains.RemoveZeroValues();
    for (const GameResAtom& gain : gains.GetList()) {
        const Ref<HM2GameResSystem> system = As<HM2GameResSystem>(GetResSystem(gain.type));
        if (gain.value < 0 || !system || !system->HasMax()) return true;
    }
    return gains.GetList().IsEmpty();
}

// One unit goes by item id, so with several stacks of that id it need not come from `item` itself.
void PlayerData::RemoveItem(const Ref<Item>& item) { inventory->RemoveItemById(item->id, 1); }

void PlayerData::EquipItem(const Ref<Item>& item) {
    // The test goes by item id: a second copy of something on the belt leaves the belt as it is.
    if (toolBeltInventory->Data()->HasItemByItemId(item->id)) {
        Log::Warning("Item [{0}] with type [{1}] was already equipped", item->id, item->Definition()->type);
        return;
    }
    toolBeltInventory->AddItemToInventory(item);
}

Ref<Item> PlayerData::EquippedItemOfType(ItemType type) const {
    const Ref<Item> item = toolBeltInventory->GetItemByType(type);
    // Turns an empty entry into null, so callers need just one test.
    return item && !item->IsEmpty() ? item : nullptr;
}

void PlayerData::CollectDrop(const Ref<DropView>& dropView) {
    const Ref<DropData> drop = dropView ? dropView->Data() : nullptr;
    if (!drop) return;
    if (drop->Count() < 1) return RemoveFromWorld(drop);
    // Stands before the size and bag tests, because a resource takes no room in the bag.
    if (drop->IsResDrop()) return CollectResDrop(drop);
    if (drop->Size() == ItemSize::Big) return;
    // Asks for room for one unit, not for the whole stack. Of 10 with room for 6, 6 go in, and the
    // 4 left keep the drop in the world.
    if (!inventory->CanAddItemToInventory(drop->Id(), 1)) return RejectDropInventoryFull(dropView);

    MoveDropIntoBag(drop);
    if (drop->Count() > 0) {
        drop->NotifyCountChanged();
        RejectDropInventoryFull(dropView);
    } else {
        RemoveFromWorld(drop);
    }
}

void PlayerData::MoveDropIntoBag(const Ref<DropData>& drop) {
    const Ref<Item> item = drop->GetItem();
    List<Ref<Item>> collected;
    inventory->AddItemToInventory(item, collected);

    const int count = Item::GetItemsTotalCount(collected);
    // The rules get a new item with the amount that went in, since `item` now stands for what is
    // left: for 6 taken out of 10 they see 6, not 4.
    if (count > 0) EvaluateAll(item->Definition()->onDropCollected, New<Item>(item->id, count));
    OnDropCollected(collected);
    Log::Message("Drop[{0}] collected successfully, left count = [{1}]", drop->Id(), drop->Count());
}

void PlayerData::CollectResDrop(Ref<DropData> drop) {
    // A drop that is already being removed is refused, or its amount could be granted twice.
    if (!drop || !drop->IsResDrop() || drop->IsRemoving()) return;

    const Ref<Item> item = drop->GetItem();
    const std::string resName = Strings::Replace(item->id, DropData::RES_PREFIX, "");
    if (TechDef::FlyingReses.Contains(resName)) {
        // The points bring the amount when they land, so `res` is raised only in the other branch;
        // doing both would count it twice.
        LaunchTechPoints(resName, item->Count(), MainGame::GetPlayerController() ? Position() : drop->Position());
    } else {
        res.Add(resName, static_cast<float>(item->Count()));
    }
    // Has to run before SetCount(0), because the rules are given this same item and would find its
    // count at zero.
    if (const Ref<ItemDef> definition = item->Definition()) EvaluateAll(definition->onDropCollected, item);
    item->SetCount(0);
    RemoveFromWorld(drop);
    Log::Message("Drop RES[{0}] collected successfully, left count = [{1}]", drop->Id(), drop->Count());
}

void PlayerData::RejectDropInventoryFull(const Ref<DropView>& dropView) {
    if (!dropView) return;
    dropView->BlockAutoCollect();
    dropView->StopMoving();
    UINotificator::Instance()->HandleInventoryFull();
}

}  // namespace hollowmere
