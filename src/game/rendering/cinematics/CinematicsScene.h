#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class TimelineDirector;
}  // namespace engine

namespace hollowmere {

class CinematicsCommonObject;

// The root of a cinematic's content: its timeline, the animator that the timeline drives and what the camera looks
// at. It shows itself at twice the size on large screens.
class CinematicsScene : public Behaviour {
public:
    Ref<Transform> CameraTarget() const { return cameraTarget; }
    Ref<Animator> GetAnimator() const { return animator; }
    Ref<TimelineDirector> Director() const { return director; }

    void Play();
    void ApplyCinematicViewScaleByCurrentResolution();

protected:
    void OnCreate() override;

private:
    REFLECTED(CinematicsScene);

    Weak<Animator> animator;
    Weak<TimelineDirector> director;
    Weak<Transform> cameraTarget;
    Vector3 cinematicViewScaleX1{1, 1, 1};
    Vector3 cinematicViewScaleX2{2, 2, 2};  // also on handhelds at heights up to 720
    Weak<CinematicsCommonObject> commonObject;
};

}  // namespace hollowmere
