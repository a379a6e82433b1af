#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// Binds a world object view to the events of its record, of the record's parts and of the zombie it may be, and
// lets go of them again when the view is taken down.
class WgoRecordBindings {
public:
    explicit WgoRecordBindings(Wgo& view) : view(view) {}

    void InitDataBindings();
    void UnsubscribeDataBindings();
    // A record that has not made its craft part yet tells the view when it does.
    void SubscribeCraftComponent();

private:
    void SubscribeInventory();
    void SubscribeZombieRecord(const Callback<>& redraw);
    void UnsubscribeInventory();
    void UnsubscribeZombieRecord();

    Wgo& view;
};

}  // namespace hollowmere
