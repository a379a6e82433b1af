#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ConveyorWgoData;

// The side of a connection, seen from the element that records it.
enum class ConveyorConnectionType { Out = 0, In = 1, InOut = 2 };

// One parent of an element and the direction it gave when it connected.
struct ConveyorConnectionData {
    SGuid connectedUniqueId;
    Direction connectionDirection = Direction::None;
};

// The parents of an element, by id. A parent added after removals takes the place of the one removed last, and
// every walk over the parents goes in this order. An entry whose record no longer resolves stays empty.
class ConveyorParentTable {
public:
    struct Entry {
        SGuid id;
        Weak<ConveyorWgoData> data;
    };

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool Contains(const SGuid& id) const;
    void Add(const SGuid& id, const Ref<ConveyorWgoData>& data);
    bool Remove(const SGuid& id);
    // In table order; empty entries are kept.
    const List<Entry>& Entries() const { return ordered; }

private:
    void Reorder();

    List<Entry> slots;
    // Bits rather than a list of flags, which would take half a kilobyte in every piece even while empty.
    std::vector<bool> isFree;
    List<int> freeSlots;  // the slot freed last comes last
    List<Entry> ordered;  // the taken slots in slot order, which every walk reads
    int count = 0;
};

}  // namespace hollowmere
