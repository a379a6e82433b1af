#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GDPointData;
class Item;

// One share of a split stack: the index of the record that gets it, and its count.
struct ItemShare {
    int recordIndex = 0;
    int count = 0;

    bool operator==(const ItemShare&) const = default;
};

// Splits a stack over records. More pieces than records: the first records take one more each, so that no piece is
// lost. Otherwise each record from the first takes as many pieces as there are records per piece.
List<ItemShare> ShareItemPieces(int pieces, int records);

// Sends the views of fresh drops flying to the point; drops whose view is not loaded stay where they fell.
void FlyTo(const List<Ref<Item>>& droppedItems, const Ref<GDPointData>& target);

}  // namespace hollowmere
