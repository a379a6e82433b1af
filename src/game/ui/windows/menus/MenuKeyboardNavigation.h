#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class MireWindowBase;
}  // namespace MirelightTechnology

namespace hollowmere::MenuKeyboardNavigation {

// Lets the arrow keys and Enter walk a menu's buttons while the keyboard is in use; a pad has a focus of its own. Call
// it every frame: the window switches its focus off whenever it is covered or the devices change. No button is focused
// until a key moves there, so the pointer's hover stays the only highlight.
void KeepReady(MireWindowBase& window);

}  // namespace hollowmere::MenuKeyboardNavigation
