#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace hollowmere {

// What a player reads at the top of a window and must still see while a bubble explains something below: the title
// bar with its close button, and each tab that is shown.
List<Ref<RectTransform>> TitleBarAndTabsOf(const Ref<SceneObject>& window);

// The bubble of the one tooltip, as it lies on the screen now.
Rect ShownTooltip();

}  // namespace hollowmere
