#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ItemDef;
class WGODef;

// What a take from a belt accepts, written once. A cell's or splitter's own take and the walk graph's take, which
// reads the same facts from its arrays, both decide by these rules; each hands in its facts as an object that answers
// the questions below, asked in the order given and only as far as the answer needs.

// A taker takes from a giver when it takes from givers of that kind (`AcceptsGiverKind`), the giver gives to it
// (`GiverGives`), no craft of the giver's record blocks the giver (`GiverBlocked`) and the taker is still empty
// (`TakerHolds`).
template <class Facts>
[[gnu::always_inline]] inline bool TakesFromGiver(const Facts& facts) {
    return facts.AcceptsGiverKind() && facts.GiverGives() && !facts.GiverBlocked() && !facts.TakerHolds();
}

// A plain belt cell gives when it has not taken in this step (`TookInThisStep`), holds something (`Holds`) and the
// receiver's item lists let in what it holds (`ReceiverTakesWhatItHolds`).
template <class Facts>
[[gnu::always_inline]] inline bool CellGives(const Facts& facts) {
    return !facts.TookInThisStep() && facts.Holds() && facts.ReceiverTakesWhatItHolds();
}

// Whether a receiver of that definition has item lists; one without takes every kind.
bool ReceiverHasItemLists(const WGODef* receiver);
// Whether a receiver of that definition lets a unit of that kind in.
bool ReceiverTakesKind(const WGODef* receiver, const Ref<ItemDef>& kind);
bool ReceiverTakesKind(const WGODef* receiver, const ItemDef& kind);

}  // namespace hollowmere
