#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

// A marker sprite that hovers a little above a point of the world and follows it each frame, such as the hints that
// building mode shows at dock points and at a workbench's belt connectors.
class FollowingMarker : public Behaviour {
public:
    Weak<SpriteRenderer> icon;
    // How high above the followed point the marker hovers, in world units.
    float yOffset = 0.1f;

    virtual void Remove();
    void UpdatePos();

protected:
    // Shows the sprite of that name over the target, which it follows until removed.
    void ShowOver(const Ref<Transform>& target, const std::string& spriteName);
    void OnAfterFrame() override;

private:
    REFLECTED(FollowingMarker);

    Weak<Transform> followTarget;
};

}  // namespace hollowmere
