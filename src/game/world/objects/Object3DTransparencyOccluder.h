#pragma once

#include "game/Prelude.h"

namespace engine {
class Tween;
}

namespace hollowmere {

class Object3D;

// Fades the models that stand between the camera and the player, and brings them back when they no longer hide him.
// Each frame: BeginFrame, one capsule per thing to keep in view, EndFrame.
class Object3DTransparencyOccluder {
public:
    static constexpr float TRANSPARENCY_TWEEN_DURATION = 0.25f;  // seconds
    static constexpr int MAX_OCCLUDER_HITS = 10;
    static constexpr int OCCLUDER_LAYER = 15;

    static Object3DTransparencyOccluder& Shared();
    // Whether a model that fades stands between the camera and any part of the capsule: a tree's crown over it.
    static bool IsHiddenFromTheCamera(Vector3 point1, Vector3 point2, float capsuleRadius, float distance);

    void BeginFrame();
    void AddOccludersFromCapsule(Vector3 point1, Vector3 point2, float capsuleRadius, float distance);
    void EndFrame();
    // Stops every fade and shows every model normally again.
    void Clear();

private:
    struct TweenContainer {
        Ref<Tween> tween;
        bool isPlayingBackwards = false;
    };

    void StartFade(const Ref<Object3D>& model);
    void Forget(const Weak<Object3D>& model);

    OrderedSet<Weak<Object3D>> frameOccluders;
    OrderedSet<Weak<Object3D>> playingOccluders;
    OrderedMap<Weak<Object3D>, TweenContainer> playingTweens;
};

}  // namespace hollowmere
