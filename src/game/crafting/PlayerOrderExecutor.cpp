/*
 * Settles orders against what the player carries overhead and what lies in his inventories.
 * HasItem and RemoveItem make the same choice between the two, so a removal draws on the source
 * that satisfied the check. Construct must run first, because the other methods use the player
 * without a null test.
 */
#include "game/crafting/PlayerOrderExecutor.h"

#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

namespace {

constexpr float DROP_STEP = 1.0f;  // how far in front of the player a handed-out item lands

int CarriedCount(const PlayerData& player, std::string_view itemId) {
    return player.OverheadItems().Sum([&](const Ref<Item>& carried) { return carried->id == itemId ? 1 : 0; });
}

}  // namespace

void PlayerOrderExecutor::Construct(Ref<PlayerData> playerData) { player = std::move(playerData); }

bool PlayerOrderExecutor::CanAddItem(const Ref<Item>&) { return true; }

// Bulky things are carried, one a slot; the rest lies in the inventories.
bool PlayerOrderExecutor::HasItem(const Ref<Item>& item) {
    // The carried things must cover the whole order alone: with 2 carried and 3 wanted, the
    // inventories are asked for all 3.
    if (CarriedCount(*player, item->id) >= item->Count()) return true;
    return New<MultiInventory>(player)->HasItemQuantity(item->id, item->Count());
}

void PlayerOrderExecutor::AddItem(const Ref<Item>& item) {
    const Vector2 facing = player->GetDirection();
    // The facing is flat, so its y becomes the world's z: facing (0, 1) lands the item one unit
    // further along z.
    const Vector3 inFront = player->Position() + Vector3(facing.x, 0, facing.y) * DROP_STEP;
    MainGame::Instance()->dropSystem->DropItem(item, player->currentGameSceneId, inFront);
}

void PlayerOrderExecutor::RemoveItem(const Ref<Item>& item) {
    if (CarriedCount(*player, item->id) >= item->Count()) {
        for (int removed = 0; removed < item->Count(); ++removed) {
            Ref<Item> carried;
            if (!player->TryGetOverheadItem([&](const Ref<Item>& candidate) { return candidate->id == item->id; },
                                            carried))
                break;
            player->RemoveOverheadItem(carried);
        }
        // Without this return the inventories would be charged for the same order again.
        return;
    }
    New<MultiInventory>(player)->RemoveItemByCount(item->id, item->Count());
}

}  // namespace hollowmere
