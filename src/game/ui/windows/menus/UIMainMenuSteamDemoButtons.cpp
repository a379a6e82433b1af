/*
 * Registers the holder's five button references under their field names, so that the link buttons'
 * template can supply them.
 */
#include "game/ui/windows/menus/UIMainMenuSteamDemoButtons.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(UIMainMenuSteamDemoButtons, Behaviour) {
    FIELD(preorderButton);
    FIELD(leaveReviewButton);
    FIELD(discordButton);
    FIELD(twitterButton);
    FIELD(bilibiliButton);
}

}  // namespace hollowmere
