/*
 * Registers UICustomizationWindow with reflection as a MireWindowBase, listing no fields.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/windows/character/UICustomizationWindow.h"

namespace hollowmere {

REFLECT(UICustomizationWindow, MireWindowBase) {}

}  // namespace hollowmere
