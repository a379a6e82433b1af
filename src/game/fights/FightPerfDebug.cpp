#include "game/fights/FightPerfDebug.h"

namespace hollowmere {

bool FightPerfDebug::IsDecalBandEnabled(DecalLayerBand band) {
    switch (band) {
        case DecalLayerBand::Blood: return BloodDecalsEnabled;
        case DecalLayerBand::Gore: return BonesDecalsEnabled;
        case DecalLayerBand::Guts: return GutsDecalsEnabled;
    }
    return true;
}

}  // namespace hollowmere
