#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace hollowmere {

class PerkDef;

// The one shared tooltip of the interface.
class UITooltip : public Behaviour {
public:
    // Nothing for a missing perk or target.
    static void ShowPerk(const Ref<PerkDef>& perk, const Ref<RectTransform>& target, Vector2 appearOffset);

private:
    REFLECTED(UITooltip);
};

}  // namespace hollowmere
