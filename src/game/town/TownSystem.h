#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class TownBuildingDef;
class TownBuildingTierSceneConfiguration;
class TownBuildingObjectConfiguration;
class WgoData;

// The saved state of the town: its quality, which its buildings and repaired houses raise and which opens order
// slots.

class TownSystem : public Object {
public:
    static inline Event<> OnClearTownPalettes;
    static inline Event<> OnQualityChanged;
    static inline int moneyForPalettes = 0;  // summed by the palettes while they are cleared
    // The board that holds the palettes' earnings until the player collects them.
    static constexpr std::string_view CHALK_BOARD_ID = "town_chalk_board";

    int Quality() const { return quality; }
    void SetQuality(int value);
    static constexpr std::string_view TOWN_BUILDING_CRAFT_PREFIX = "town_building_craft:";

    // Replaces the place, or the tent of the tier before, by the objects of the building its last craft made.
    void CreateTownBuildingOnWgo(const Ref<WgoData>& wgoData);
    // Starts the building's craft on the place without paying for it.
    void StartTownBuildingCraftOnWgoFromScript(const Ref<TownBuildingDef>& def, const Ref<WgoData>& wgoData);
    // Unlocks the building's vendor for orders, and raises its tier on a growth after the first.
    void UpdateTownBuildingVendor(const Ref<TownBuildingDef>& def, bool forceLevelUp);
    // False for a place with tier layouts whose layouts are all built.
    static bool HasLayoutForNextTier(const Ref<WgoData>& place);
    void ResetVendors();
    // Takes down the town's palettes and pays for them.
    void ClearTownPalettes();
    // The town keeps nothing that changes overnight.
    void UpdateSystemAtTheEndOfDay(int) {}

private:
    REFLECTED(TownSystem);

    void PlaceUntieredBuilding(const Ref<WgoData>& place, const TownBuildingDef& def, std::string_view prefix);
    void PlaceTier(const Ref<WgoData>& place, const TownBuildingDef& def, std::string_view prefix);

    int quality = 0;
};

}  // namespace hollowmere
