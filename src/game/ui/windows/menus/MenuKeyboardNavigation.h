#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class MireWindowBase;
}  // namespace MirelightTechnology

namespace hollowmere::MenuKeyboardNavigation {

// Lets the arrow keys and Enter walk a menu's buttons while the keyboard is in use; a pad has a focus of its own. Call
// it every frame: the window switches its focus off whenever it is covered or the devices change. Moving the mouse
// takes the keys' light away, so the pointer's hover and the keys' focus never show at once.
void KeepReady(MireWindowBase& window);

}  // namespace hollowmere::MenuKeyboardNavigation
