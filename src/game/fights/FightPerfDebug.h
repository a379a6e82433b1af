#pragma once

#include "game/rendering/decals/DecalLayerBand.h"

namespace hollowmere {

// Switches for measuring fights on slow machines.
class FightPerfDebug {
public:
    static inline bool WaterfallParticlesEnabled = true;
    static inline bool BloodDecalsEnabled = true;
    static inline bool BonesDecalsEnabled = true;
    static inline bool GutsDecalsEnabled = true;
    static inline bool BloodPuddlesEnabled = true;
    static inline bool FlagClothEnabled = true;  // carried flags flutter
    static inline bool GreenFogEnabled = true;   // the zombie fog over fighting levels
    static inline bool HitWorldFxEnabled = true;
    static inline bool DeathWorldFxEnabled = true;

    static bool IsDecalBandEnabled(DecalLayerBand band) {
        switch (band) {
            case DecalLayerBand::Blood: return BloodDecalsEnabled;
            case DecalLayerBand::Gore: return BonesDecalsEnabled;
            case DecalLayerBand::Guts: return GutsDecalsEnabled;
        }
        return true;
    }
};

}  // namespace hollowmere
