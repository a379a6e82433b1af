#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace engine {
class Sprite;
}  // namespace engine

namespace hollowmere {

// A mark on the mods button while a mod waits for the player.
class UIModsAttentionBadge : public Behaviour {
public:
    static void Attach(const Ref<MireButton>& button, const Ref<Sprite>& sprite);

private:
    REFLECTED(UIModsAttentionBadge);
};

}  // namespace hollowmere
