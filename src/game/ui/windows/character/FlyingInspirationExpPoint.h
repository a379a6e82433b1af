#pragma once

#include "engine/core/math/Vector3.h"
#include "game/foundation/Pool.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
class Tween;
}  // namespace engine

namespace hollowmere {

// One experience point of a bought inspiration on its way from the reward to the branch's bar.
class FlyingInspirationExpPoint : public UIBehaviour, public IPoolable {
public:
    void Fly(Vector3 from, Vector3 to, const std::string& icon, const Ref<Pool>& pool, float duration,
             Callback<> onReachedDestination);
    // Back to the pool without telling anyone.
    void StopAndRelease();
    void OnPoolableObjReleased() override;
    // The icon keeps its own colours instead of the label's.
    static std::string EnsureSpriteUntinted(const std::string& icon);

private:
    REFLECTED(FlyingInspirationExpPoint);

    void OnDisable() override;
    void OnReachedDestination();
    void ReleaseToPool();
    void EnsureTweenStopped();
    void EnsureLabel();

    Weak<TextLabel> label;
    Ref<Pool> pool;
    Callback<> onReached;
    Ref<Tween> moveTween;
    bool isReleased = false;
};

}  // namespace hollowmere
