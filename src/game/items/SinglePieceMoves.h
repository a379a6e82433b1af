#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Inventory;
class Item;
class ItemDef;

// Single pieces of a stack, taken from a store and put into another one at a time, as a conveyor chest hands its
// wares on. Each leaves the entries, counts, ids and fill sizes as the general removal of one piece
// (`Item::RemoveItemFromInventoryById`) and the general add of that piece (`Item::AddItemsToInventory`) leave them,
// with the same events, and the checks say where that holds: elsewhere the general rules apply.

// The entry that the general removal of one piece of `itemId` takes it from: the last one of that id. -1 where it
// holds none, or none of that id lies at the top: the removal then searches the bags or takes empty entries too.
int StackToTakeOnePieceFrom(const Item& container, std::string_view itemId);

// Takes one piece off the entry at `index`: the entry itself when it is that piece. Off a larger stack a piece is split
// off only `ifSplitWanted`, for the listeners of the removal, and none is answered otherwise.
Ref<Item> TakeOnePiece(Item& container, int index, bool ifSplitWanted);

// Whether a piece of `kind` goes as `AddOnePiece` puts it: a stackable kind that is no bag, a container that accepts
// it, holds no bag and no more entries than slots, and has room for it on a stack or in a free slot.
bool TakesOnePiece(Item& container, const Ref<ItemDef>& kind);

// Puts one piece of `kind` onto the first stack of it with room, or else into a fresh entry in a free slot. The answer
// is what the general add shows its listeners: a fresh item of one piece, or that fresh entry. A piece put onto a
// stack is shown only `ifShown`: none is made otherwise.
Ref<Item> AddOnePiece(Item& container, const ItemDef& kind, bool ifShown);

// One piece of a kind on its way from one store to another, in the halves of the general removal and add: whoever
// moves it may act in between, as a chest records the belt's move after the removal.
class OnePieceMove {
public:
    // False, with nothing changed, where the general rules could do anything else with one piece of `itemId`.
    bool TryPrepare(Inventory& from, Inventory& to, std::string_view itemId);
    void TakeFromSource();
    void PutIntoTarget();

private:
    Inventory* from = nullptr;
    Inventory* to = nullptr;
    int sourceIndex = -1;
    Ref<ItemDef> kind;
    Ref<Item> takenPiece;  // only where the removal's listeners are shown it
};

// Both halves at once.
bool TryMoveOnePiece(Inventory& from, Inventory& to, std::string_view itemId);

// A move of one piece that is made only where the target has room for it, as a piece taken for a store that refuses
// it would be lost: the one-piece move where that applies, the general removal and add elsewhere.
class KeptPieceMove {
public:
    // False where the target has no room for a piece of `itemId`.
    bool TryPrepare(Inventory& from, Inventory& to, std::string_view itemId);
    void Make();

private:
    OnePieceMove onePiece;
    bool isOnePiece = false;
    Inventory* from = nullptr;
    Inventory* to = nullptr;
    std::string itemId;
};

}  // namespace hollowmere
