#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the town.
class WgoData;

class TownSystem : public Object {
public:
    static inline Event<> OnClearTownPalettes;
    static inline Event<> OnQualityChanged;
    static inline int moneyForPalettes = 0;  // summed by the palettes while they are cleared
    // The board that holds the palettes' earnings until the player collects them.
    static constexpr std::string_view CHALK_BOARD_ID = "town_chalk_board";

    int Quality() const { return quality; }
    void SetQuality(int value);
    // Makes the town building that the world object stands for.
    void CreateTownBuildingOnWgo(const Ref<WgoData>& wgoData);
    void ResetVendors();
    // Takes down the town's palettes and pays for them.
    void ClearTownPalettes();
    // The town keeps nothing that changes overnight.
    void UpdateSystemAtTheEndOfDay(int) {}

private:
    REFLECTED(TownSystem);

    int quality = 0;
};

}  // namespace hollowmere
