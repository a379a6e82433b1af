#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace MirelightTechnology {
class MireWidgetDataBase;
}

namespace hollowmere {

// Something in the world that shows a stack of small widgets above itself: a world object, a drop, the player, the
// building pointer.
class IBubbleDrawable {
public:
    virtual ~IBubbleDrawable() = default;

    // Its bubble is kept under this id.
    virtual SGuid BubbleDrawableUniqueId() const = 0;
    // What to show now, one widget per record, in stack order. A new list on every call.
    virtual List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() = 0;
    // The anchor in the world; its depth also decides which bubble covers which.
    virtual Vector3 BubbleDrawablePosition() const = 0;
};

// The record of a sign over a station that tells of its state: a craft that waits, a missing caretaker, belts without
// power. Its words show in the sign's tooltip and under the key hint of the station the keeper stands at, and its
// bubble never covers the keeper.
class IStationSignData {
public:
    virtual ~IStationSignData() = default;

    // What the station waits for, as a player reads it; empty while the sign has nothing to tell.
    virtual std::string WhatItWaitsFor() const = 0;
};

// A bubble widget that may ask for its hide to wait, such as a craft hint finishing its last animation.
class IDelayedUIHide {
public:
    virtual ~IDelayedUIHide() = default;

    virtual bool ShouldDelayHide() const = 0;
    // Called once the widget is ready to go.
    virtual void AddHideAfterDelayCallback(Callback<> onReadyToHide) = 0;
    virtual void ForceCancelDelayedHide() = 0;
};

// A bubble widget that keeps its layout groups running inside the bubble.
class IBubbleLayoutAlwaysActive {
public:
    virtual ~IBubbleLayoutAlwaysActive() = default;
};

// A bubble widget whose redraw never changes its size, so the bubble need not lay itself out again.
class IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    virtual ~IUIObjectBubbleWidgetWithoutRebuildingLayout() = default;
};

}  // namespace hollowmere
