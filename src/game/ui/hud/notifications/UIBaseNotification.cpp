/*
 * Lists the display time for reflection, but not the running timer.
 */
#include "game/ui/hud/notifications/UIBaseNotification.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(UIBaseNotification, UIBehaviour) { FIELD(displayingTime); }

}  // namespace hollowmere
