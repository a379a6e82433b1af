#pragma once

#include "game/foundation/platform/MirePlatformDependentElement.h"

namespace hollowmere {

// A platform-dependent element that also depends on whether point lights are faked through the light texture.
class PlatformDependentElementHM2 : public MirePlatformDependentElement {
public:
    bool Init() override;
    // Only such elements change when the light policy does.
    bool DependsOnLightRT() const { return rtLightInUse != rtLightNotInUse; }

private:
    REFLECTED(PlatformDependentElementHM2);

    bool rtLightInUse = true;     // may be on while point lights are faked
    bool rtLightNotInUse = true;  // may be on while they are real
};

}  // namespace hollowmere
