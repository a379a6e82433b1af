#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class CameraController;
class UICreditsWindow;

// While the end credits scroll, the world scrolls with them: once the top of the credits reaches a landmark on screen,
// the credits camera is shifted so that the landmark keeps pace with the text.
class CreditsCameraController : public Behaviour {
public:
    static constexpr const char* DefaultGdPointId = "gd_astrologer_tower_blackout";

    static void TryEnable(const Ref<UICreditsWindow>& creditsWindow);
    static void TryDisable();

    bool IsActive() const { return isActive; }
    bool IsSticking() const { return isSticking; }

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    REFLECTED(CreditsCameraController);

    static Ref<CreditsCameraController> Find();
    static Vector3 LiveFollowPosition(const Ref<CameraController>& controller);
    void Enable(const Ref<UICreditsWindow>& window);
    void Disable();
    void FindLandmark();
    bool TryGetCreditsTop(float& top) const;
    void FollowCredits(float top);
    std::optional<Vector3> CameraLocalOffsetForScreenRise(float delta) const;

    Weak<CameraController> cameraController;
    std::string gdPointId = DefaultGdPointId;
    bool isActive = false;
    bool isSticking = false;
    Vector3 gdPointPosition;
    float trackTopScreenYAtContact = 0;  // screen pixels
    Weak<UICreditsWindow> creditsWindow;
};

}  // namespace hollowmere
