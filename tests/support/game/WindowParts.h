#pragma once

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace hollowmere {

// What a player reads at the top of a window and must still see while a bubble explains something below: the title
// bar with its close button, and each tab that is shown.
List<Ref<RectTransform>> TitleBarAndTabsOf(const Ref<SceneObject>& window);

// The bubble of the one tooltip, as it lies on the screen now.
Rect ShownTooltip();
// Where the tail of the shown tooltip points.
Vector2 ShownTooltipTailTip();
// Whether the tooltip's tail points at the element, within a few pixels of its edge, and the bubble leaves it in sight.
::testing::AssertionResult TooltipPointsAtAndLeavesInSight(const Rect& element);

// How far apart two rectangles lie on the screen, at their nearest points; nought where they touch or overlap.
float GapBetween(const Rect& one, const Rect& other);

// The texts of the shared tooltip's lines, top to bottom; empty while it is hidden.
List<std::string> ShownTooltipTexts();
// The texts of the shown tooltip's text lines alone, top to bottom, without the labels of its other widgets.
List<std::string> ShownTooltipLines();
// Whether one of the shown tooltip's lines holds that text.
bool TooltipSays(const std::string& text);

}  // namespace hollowmere
