#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class WgoData;

// Points the player to a world object.
class UITutorialArrow : public MireSingleton<UITutorialArrow> {
public:
    void Attach(const Ref<WgoData>& target);
};

}  // namespace hollowmere
