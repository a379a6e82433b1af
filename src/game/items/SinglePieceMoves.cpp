/*
 * Moves one piece of an item between inventories by a short path that works on the stacks
 * directly, with a general path as the fallback. TryPrepare does the checks and remembers both
 * inventories by plain pointer, so they have to outlive the move. Taking and putting then follow
 * in that order. With no listener and no parent inventory, only the watcher is told.
 */
#include "game/items/SinglePieceMoves.h"

#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

// Without a listener or a parent inventory, an inventory's notice reaches its watcher alone.
bool IsRemovalHeard(const Inventory& inventory) {
    return inventory.OnItemsRemove.HasListeners() || inventory.ParentInventory();
}

bool IsAddHeard(const Inventory& inventory) {
    return inventory.OnItemsAdd.HasListeners() || inventory.ParentInventory();
}

}  // namespace

bool OnePieceMove::TryPrepare(Inventory& source, Inventory& target, std::string_view itemId) {
    const Item& sourceContainer = *source.Data();
    // The index holds only while the source's stacks are unchanged, so TakeFromSource has to come
    // before any other change to them.
    sourceIndex = StackToTakeOnePieceFrom(sourceContainer, itemId);
    if (sourceIndex < 0) return false;
    // Kept because the stack may be gone once its last piece is taken, while PutIntoTarget still
    // needs the definition.
    kind = sourceContainer.GetInventory()[sourceIndex]->Definition();
    if (!TakesOnePiece(*target.Data(), kind)) return false;
    from = &source;
    to = &target;
    return true;
}

void OnePieceMove::TakeFromSource() {
    const bool isHeard = IsRemovalHeard(*from);
    takenPiece = TakeOnePiece(*from->Data(), sourceIndex, isHeard);
    if (isHeard) {
        from->NotifyItemsRemoved({takenPiece});
    } else {
        from->NotifyWatcher();
    }
}

void OnePieceMove::PutIntoTarget() {
    const bool isHeard = IsAddHeard(*to);
    const Ref<Item> shown = AddOnePiece(*to->Data(), *kind, isHeard);
    // The general add leaves the piece it was given empty.
    if (takenPiece) takenPiece->SetCount(0);
    if (isHeard) {
        to->NotifyItemsAdded({shown});
    } else {
        to->NotifyWatcher();
    }
}

bool TryMoveOnePiece(Inventory& from, Inventory& to, std::string_view itemId) {
    OnePieceMove move;
    if (!move.TryPrepare(from, to, itemId)) return false;
    move.TakeFromSource();
    move.PutIntoTarget();
    return true;
}

bool KeptPieceMove::TryPrepare(Inventory& source, Inventory& target, std::string_view id) {
    isOnePiece = onePiece.TryPrepare(source, target, id);
    // The general check is asked only when the short path can't be used.
    if (!isOnePiece && !target.CanAddItemToInventory(id, 1)) return false;
    from = &source;
    to = &target;
    itemId = id;
    return true;
}

// Follows the path that TryPrepare chose, so it may be called only after that returned true.
void KeptPieceMove::Make() {
    if (isOnePiece) {
        onePiece.TakeFromSource();
        onePiece.PutIntoTarget();
    } else {
        to->AddItemsToInventory(from->RemoveItemById(itemId, 1));
    }
}

}  // namespace hollowmere
