#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// Which garden plots a garden tablet acts on, for the icons that building mode puts over them.
namespace GardenTabletWorldIconLogic {

inline constexpr std::string_view GARDEN_TABLETS_GROUP = "garden_tablets";
inline constexpr std::string_view GARDEN_TABLET_PREFIX = "garden_tablet_";

bool IsGardenTablet(std::string_view wgoId);
bool DoesTabletAffectPlot(std::string_view tabletId, const Ref<WgoData>& plot);

}  // namespace GardenTabletWorldIconLogic

}  // namespace hollowmere
