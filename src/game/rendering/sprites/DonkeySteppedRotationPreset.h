#pragma once

#include "game/rendering/SteppedRotationPreset.h"

namespace hollowmere {

// For characters drawn from the side only: they face left or right.
class DonkeySteppedRotationPreset : public SteppedRotationPreset {
public:
    static Ref<DonkeySteppedRotationPreset> Instance();

    const List<Sector>& PossibleSectors() const override;
};

}  // namespace hollowmere
