/*
 * Finds the models that a capsule swept towards the camera runs into and moves their transparency
 * between 0 and 1 with tweens. The capsules of a frame gather models in frameOccluders, and
 * EndFrame compares that set with the fades it already has, to start new ones or turn them round.
 * Fades carry over from frame to frame, and one that gets back to its start removes itself through
 * Forget.
 */
#include "game/world/objects/Object3DTransparencyOccluder.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"
#include "game/world/objects/Object3D.h"

namespace hollowmere {

namespace {

// Up and towards the camera, which looks down from the side of negative z.
Vector3 TowardsCamera() { return Quaternion::AngleAxis(53.130102f, Vector3::RIGHT) * Vector3::BACK; }

// Only layer 15 is asked for, as the bit 1 << 15, and triggers don't count.
QueryFilter OccluderFilter() {
    QueryFilter filter(1 << Object3DTransparencyOccluder::OCCLUDER_LAYER, Triggers::Ignore,
                       Object3DTransparencyOccluder::MAX_OCCLUDER_HITS);
    filter.backFaces = true;
    filter.manyHitsPerMesh = true;
    return filter;
}

void ShowNormally(const Ref<Object3D>& model) { model->SetTransparencyValue(0); }

}  // namespace

Object3DTransparencyOccluder& Object3DTransparencyOccluder::Shared() {
    static Object3DTransparencyOccluder shared;
    return shared;
}

bool Object3DTransparencyOccluder::IsHiddenFromTheCamera(Vector3 point1, Vector3 point2, float capsuleRadius,
                                                         float distance) {
    return !Physics::CapsuleCastAll(point1, point2, capsuleRadius, TowardsCamera(), distance, OccluderFilter())
                .IsEmpty();
}

void Object3DTransparencyOccluder::BeginFrame() { frameOccluders.Clear(); }

void Object3DTransparencyOccluder::AddOccludersFromCapsule(Vector3 point1, Vector3 point2, float capsuleRadius,
                                                           float distance) {
    const List<RaycastHit> hits =
        Physics::CapsuleCastAll(point1, point2, capsuleRadius, TowardsCamera(), distance, OccluderFilter());
    // The limit counts hits, not models: two hits on one model use up two of the ten but add it to
    // the set once.
    for (int i = 0; i < hits.Count() && i < MAX_OCCLUDER_HITS; ++i) {
        const Ref<Collider> collider = hits[i].collider;
        if (!collider) continue;
        if (const Ref<Object3D> model = collider->GetComponentInParent<Object3D>()) frameOccluders.Add(model);
    }
}

void Object3DTransparencyOccluder::EndFrame() {
    for (const Weak<Object3D>& hiding : frameOccluders.Snapshot()) {
        const Ref<Object3D> model = hiding;
        if (!model) continue;
        TweenContainer* fade = playingTweens.Find(hiding);
        if (!fade) {
            StartFade(model);
        } else if (fade->isPlayingBackwards) {
            // Hidden again while fading back, the model turns round from its present value instead
            // of starting over.
            fade->tween->PlayForward();
            fade->isPlayingBackwards = false;
        }
    }
    // A snapshot is walked because Forget, run when a fade is rewound, takes entries out of
    // playingOccluders.
    for (const Weak<Object3D>& fading : playingOccluders.Snapshot()) {
        if (!fading || frameOccluders.Contains(fading)) continue;
        TweenContainer* fade = playingTweens.Find(fading);
        if (!fade) continue;
        fade->tween->PlayBackwards();
        fade->isPlayingBackwards = true;
    }
}

// The fade is made once and runs both ways until it has come all the way back.
void Object3DTransparencyOccluder::StartFade(const Ref<Object3D>& model) {
    ShowNormally(model);
    const Weak<Object3D> faded = model;
    const Ref<Tween> tween =
        Tweens::Value(0.0f, 1.0f, TRANSPARENCY_TWEEN_DURATION, {model, [faded](float value) {
                                                                    if (const Ref<Object3D> alive = faded)
                                                                        alive->SetTransparencyValue(value);
                                                                }});
    // SetAutoKill(false) keeps the tween after it has reached 1, since EndFrame must still be able
    // to play it backwards.
    tween->SetEase(Ease::OutExpo)->SetAutoKill(false);
    // Back at 0 the entry goes, so the next time the model is in the way StartFade makes a new
    // tween.
    tween->OnRewind({Unowned, [this, faded] { Forget(faded); }});
    playingTweens.Set(faded, TweenContainer{tween, false});
    playingOccluders.Add(faded);
}

void Object3DTransparencyOccluder::Forget(const Weak<Object3D>& model) {
    TweenContainer fade;
    if (playingTweens.TryGet(model, fade) && fade.tween) fade.tween->Kill();
    playingTweens.Remove(model);
    playingOccluders.Remove(model);
}

void Object3DTransparencyOccluder::Clear() {
    for (const TweenContainer& fade : playingTweens.Values()) {
        if (fade.tween && fade.tween->IsActive()) fade.tween->Kill();
    }
    // Comes after the kills, so no running fade can write over the 0 set here.
    for (const Weak<Object3D>& fading : playingOccluders.Snapshot()) {
        if (const Ref<Object3D> model = fading) ShowNormally(model);
    }
    playingTweens.Clear();
    playingOccluders.Clear();
    frameOccluders.Clear();
}

}  // namespace hollowmere
