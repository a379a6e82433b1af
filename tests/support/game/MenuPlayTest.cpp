/*
 * Starts a new game, lifts every fade at once, then runs frames until the loading overlay is gone
 * and a little longer.
 */
#include "support/game/MenuPlayTest.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"

namespace hollowmere {

void MenuPlayTest::StartVisibleGame() {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->IsShown(); });
    RunFor(3);
}

}  // namespace hollowmere
