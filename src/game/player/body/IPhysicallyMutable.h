#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// A body that zone triggers may be told to overlook for a moment, as while it is switched between being simulated and
// being moved by code, so that the switch does not read as leaving and entering again.
class IPhysicallyMutable {
public:
    virtual ~IPhysicallyMutable() = default;

    virtual bool IsMuted() const = 0;
    // Overlooked until the mute runs out; then `onUnmuted` is called, if given.
    virtual void Mute(Callback<> onUnmuted) = 0;
};

}  // namespace hollowmere
