#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

bool MireInput::IsGamepadActive() {
    PENDING();
    return false;
}

}  // namespace MirelightTechnology
