#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The icons of keys and pad buttons in texts.
class ControllerIconLibrary : public Object {
public:
    static void UpdateStandaloneIcons();
};

}  // namespace MirelightTechnology
