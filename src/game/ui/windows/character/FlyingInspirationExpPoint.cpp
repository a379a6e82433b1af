/*
 * Flies a pooled text label holding an icon from one point to another, then returns it to its pool
 * and reports the arrival. Fly sets up the label and one tween sequence; its completion leads to
 * OnReachedDestination, while StopAndRelease ends the flight early and silently. Both paths meet
 * in ReleaseToPool, where isReleased lets only one release through per flight.
 */
#include "game/ui/windows/character/FlyingInspirationExpPoint.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {

REFLECT(FlyingInspirationExpPoint, UIBehaviour, IPoolable) { FIELD(label); }

namespace {

// Points set off one after another, not in a single clump.
constexpr float MAX_START_DELAY = 0.12f;
// For a flight of 1 second the point grows to 1.1 during the first 0.4 seconds, then shrinks to
// 0.8 over the remaining 0.6.
constexpr float GROW_SHARE = 0.4f;
constexpr float GROWN_SCALE = 1.1f;
constexpr float LANDED_SCALE = 0.8f;

}  // namespace

void FlyingInspirationExpPoint::EnsureLabel() {
    if (!label) label = GetComponent<TextLabel>();
}

void FlyingInspirationExpPoint::Fly(Vector3 from, Vector3 to, const std::string& icon, const Ref<Pool>& ownerPool,
                                    float duration, Callback<> onReachedDestination) {
    pool = ownerPool;
    onReached = std::move(onReachedDestination);
    // The object is reused, so the flag left by the last release must be reset or this flight
    // could never be released.
    isReleased = false;
    EnsureLabel();
    if (!label) return;
    label->SetRaycastTarget(false);
    label->SetText(EnsureSpriteUntinted(icon));
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(from);
    transform->SetLocalScale(Vector3::ONE);
    if (const Ref<RectTransform> rect = As<RectTransform>(transform)) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        // Changing anchors and pivot can shift the rectangle, so the start position is set again.
        transform->SetPosition(from);
    }
    GetSceneObject()->SetActive(true);
    label->SetColor(Color::WHITE);

    const float delay = Random::Range(0.0f, MAX_START_DELAY);
    EnsureTweenStopped();
    const Ref<Sequence> flight = Tweens::NewSequence();
    flight->Append(Tweens::Move(transform, to, duration)->SetEase(Ease::InOutCubic));
    flight->Join(Tweens::Scale(transform, GROWN_SCALE, GROW_SHARE * duration)->SetEase(Ease::OutCubic));
    flight->Insert(GROW_SHARE * duration,
                   Tweens::Scale(transform, LANDED_SCALE, (1 - GROW_SHARE) * duration)->SetEase(Ease::InCubic));
    // Unscaled time keeps the flight moving even when game time is slowed or paused.
    flight->SetDelay(delay)->SetUnscaled()->KillOnDisable(this)->OnComplete(
        {this, &FlyingInspirationExpPoint::OnReachedDestination});
    moveTween = flight;
}

std::string FlyingInspirationExpPoint::EnsureSpriteUntinted(const std::string& icon) {
    if (icon.empty() || icon.find("tint=") != std::string::npos) return icon;
    std::string untinted;
    for (size_t i = 0; i < icon.size(); ++i) {
        // The attribute goes in just before a '>' that follows a quote: <sprite name="a"> becomes
        // <sprite name="a" tint=0>.
        if (icon[i] == '>' && i > 0 && icon[i - 1] == '"') untinted += " tint=0";
        untinted += icon[i];
    }
    return untinted;
}

void FlyingInspirationExpPoint::OnReachedDestination() {
    EnsureTweenStopped();
    // The callback is taken out first because the pool's release hook clears onReached. It is
    // called last, when this object is already free to be used again.
    const Callback<> reached = std::exchange(onReached, {});
    ReleaseToPool();
    if (reached) reached();
}

void FlyingInspirationExpPoint::StopAndRelease() {
    if (isReleased) return;
    onReached = {};
    EnsureTweenStopped();
    ReleaseToPool();
}

void FlyingInspirationExpPoint::ReleaseToPool() {
    if (std::exchange(isReleased, true)) return;
    if (pool) pool->ReleaseObject(this);
}

void FlyingInspirationExpPoint::OnPoolableObjReleased() {
    EnsureTweenStopped();
    onReached = {};
}

void FlyingInspirationExpPoint::OnDisable() {
    onReached = {};
    EnsureTweenStopped();
}

void FlyingInspirationExpPoint::EnsureTweenStopped() {
    const Ref<Tween> tween = std::exchange(moveTween, nullptr);
    if (tween && tween->IsActive()) tween->Kill(false);
}

}  // namespace hollowmere
