#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/input/GameKey.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {

// The key that turns a row of tabs, shown at that row's end: the pad's button while a pad is in use, and otherwise the
// name of the key bound to it, so that a player at the keyboard sees as well which keys take the tab before and after.
void ShowTabKeyHint(const Weak<TextLabel>& hint, GameKey key);

}  // namespace MirelightTechnology
