/*
 * Holds one reflected flag for each platform and decides in OnCreate whether the object stays
 * active. All flags start as false, so an untouched component leaves its object on everywhere.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/platform/Platform.h"

namespace hollowmere {

// Switches its object off on the chosen platforms.
class DisableOnPlatforms : public Behaviour {
public:
    bool IsDisabledOn(GamePlatform platform) const;

protected:
    void OnCreate() override;

private:
    REFLECTED(DisableOnPlatforms);

    bool disableOnPC = false;
    bool disableOnSwitch = false;
    bool disableOnSwitch2 = false;
    bool disableOnPS4 = false;
    bool disableOnPS5 = false;
    bool disableOnXboxOne = false;
    bool disableOnXboxSeries = false;
};

}  // namespace hollowmere
