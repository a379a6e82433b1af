#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace MirelightTechnology {

class MireButton;

// A mark on the mods button while a code mod waits for the player.
class UIModsAttentionBadge : public Behaviour {
public:
    static constexpr float RefreshSeconds = 0.5f;
    // Towards the button's top right, in the button's own units.
    static constexpr Vector2 EdgeOffset{9, 9};

    // Nothing when either is missing.
    static void Attach(const Ref<MireButton>& button, const Ref<Sprite>& sprite);

    Ref<SceneObject> Badge() const { return badge; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    REFLECTED(UIModsAttentionBadge);

    void RefreshNow();

    Weak<SceneObject> badge;
    float nextRefresh = 0;  // unscaled seconds
};

}  // namespace MirelightTechnology
