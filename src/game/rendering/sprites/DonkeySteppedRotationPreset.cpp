/*
 * Supplies a shared preset that splits the circle into two halves: -180 to 0 faces left, 0 to 180
 * faces right.
 */
#include "game/rendering/sprites/DonkeySteppedRotationPreset.h"

namespace hollowmere {

// Built on the first call.
Ref<DonkeySteppedRotationPreset> DonkeySteppedRotationPreset::Instance() {
    static const Ref<DonkeySteppedRotationPreset> instance = New<DonkeySteppedRotationPreset>();
    return instance;
}

const List<Sector>& DonkeySteppedRotationPreset::PossibleSectors() const {
    using enum Sector::RoundType;
    static const List<Sector> SECTORS = {{-180, 0, GetLower, Direction::Left}, {0, 180, GetGreater, Direction::Right}};
    return SECTORS;
}

}  // namespace hollowmere
