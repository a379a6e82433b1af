#pragma once

#include "engine/input/KeyCode.h"
#include "game/foundation/MireSingletonSO.h"
#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

class KeyBinding : public Object {
public:
    GameKey gameKey;
    KeyCode keyCode = KeyCode::None;
};

// Which key does what.
class GameBindings : public MireSingletonSO<GameBindings> {
public:
    List<Ref<KeyBinding>> keyBindings;
};

}  // namespace MirelightTechnology
