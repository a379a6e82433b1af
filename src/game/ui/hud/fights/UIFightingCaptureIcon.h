#pragma once

#include "game/Prelude.h"
#include "game/foundation/Pool.h"

namespace engine {
class Image;
}  // namespace engine

namespace hollowmere {

class FightingCapturePoint;

// The flag of one capture point on a timeline strip, red while the enemies hold it and blue while the player does.
class UIFightingCaptureIcon : public Behaviour, public IPoolable {
public:
    void Draw(const Ref<FightingCapturePoint>& point);
    Ref<FightingCapturePoint> CapturePoint() const { return capturePoint; }
    bool IsSubscribed() const { return isSubscribed; }

    void OnPoolableObjReleased() override { Unsubscribe(); }

private:
    REFLECTED(UIFightingCaptureIcon);

    void Redraw();
    void HandleStateChanged(Ref<FightingCapturePoint> point);
    void Unsubscribe();

    Weak<Image> image;
    bool isSubscribed = false;
    Weak<FightingCapturePoint> capturePoint;
};

}  // namespace hollowmere
