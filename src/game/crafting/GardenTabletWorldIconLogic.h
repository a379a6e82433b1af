#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WGODef;
class WgoData;

// Reads crops out of the ids of garden tablets, plots, garden crafts and seeds, and decides which plots a tablet
// being placed acts on, so that building mode shows its icon only over those.
namespace GardenTabletWorldIconLogic {

inline constexpr std::string_view GARDEN_TABLETS_GROUP = "garden_tablets";
inline constexpr std::string_view GARDEN_TABLET_PREFIX = "garden_tablet_";

bool IsGardenTablet(const Ref<WgoData>& record);
bool IsGardenTablet(std::string_view wgoId);
bool IsGardenTabletDef(const Ref<WGODef>& definition);
bool TryGetCropIdFromTabletWgoId(std::string_view id, std::string& crop);
// Without a final "_place", then without a final "_ready".
std::string StripStagePostfix(std::string_view id);
bool IsEmptyPlotId(std::string_view id);
bool TryGetCropIdFromPlotWgoId(std::string_view id, std::string& crop);
bool TryGetCropIdFromGardenCraftId(std::string_view id, std::string& crop);
bool TryGetCropIdFromSeedItemId(std::string_view id, std::string& crop);
// Old names of crops stand for their new ones.
std::string NormalizeCropId(std::string_view crop);
bool CropsMatch(std::string_view a, std::string_view b);
bool IsVineyardTabletCrop(std::string_view crop);
bool IsTabletCompatibleWithEmptyPlot(std::string_view crop, std::string_view plotId);
// Empty when the plot carries no tablet.
std::string GetAttachedGardenTabletWgoId(const Ref<WgoData>& plot);
// Empty when the plot's zone holds no plant order for it.
std::string GetPlantOrderSeedItemId(const Ref<WgoData>& plot);
bool DoesTabletAffectPlot(std::string_view tabletId, const Ref<WgoData>& plot);
// The same test on ids already gathered; empty ones stand for none.
bool DoesTabletAffectPlot(std::string_view tabletId, std::string_view plotId, std::string_view attachedTabletId,
                          std::string_view currentCraftId, std::string_view plantOrderSeedId);

}  // namespace GardenTabletWorldIconLogic

}  // namespace hollowmere
