/*
 * Reports when enabled rectangles start or stop overlapping a probe. Enabling and disabling keeps
 * a file-wide ordered set, which DeliverTriggers walks to pair each probe with what it overlaps.
 * The pairs are compared with those of the last delivery: exits go out first, then enters, each to
 * both sides. A collider that was disabled is no longer in the set, so its pairs end at the next
 * delivery.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/OrderedSet.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Collider2D, Behaviour) {
    FIELD(offset);
    FIELD(size);
    FIELD(isProbe);
}

namespace {

using Touch = std::pair<Weak<Collider2D>, Weak<Collider2D>>;
using TriggerHook = void (ITrigger2DListener::*)(const Ref<Collider2D>&);

OrderedSet<Weak<Collider2D>> enabledColliders;
List<Touch> touches;

void Tell(const Ref<Collider2D>& own, const Ref<Collider2D>& other, TriggerHook hook) {
    if (!own || !other.Get()) return;
    const auto call = [&](ITrigger2DListener& listener) { (listener.*hook)(other); };
    own->GetSceneObject()->Notify<ITrigger2DListener>(call, Inactive::Include);
}

void TellOfThoseMissing(const List<Touch>& candidates, const List<Touch>& others, TriggerHook hook) {
    for (const Touch& touch : candidates) {
        if (others.Contains(touch)) continue;
        Tell(touch.first, touch.second, hook);
        Tell(touch.second, touch.first, hook);
    }
}

}  // namespace

Rect Collider2D::WorldRect() const {
    // A mirrored transform swaps the two corners: width 2 around x 10 with an x scale of -1 gives
    // 11 and 9, and min and abs still make x 9, width 2.
    const Vector2 a = GetTransform()->TransformPoint(Vector3(offset - size / 2)).XY();
    const Vector2 b = GetTransform()->TransformPoint(Vector3(offset + size / 2)).XY();
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Collider2D::OverlapPoint(Vector2 point) const { return IsActiveAndEnabled() && WorldRect().Contains(point); }

List<Ref<Collider2D>> Collider2D::Overlapping() const {
    const Rect own = WorldRect();
    List<Ref<Collider2D>> found;
    for (const Ref<Collider2D> other : enabledColliders) {
        if (other != this && other->WorldRect().Overlaps(own)) found.Add(other);
    }
    return found;
}

void Collider2D::DeliverTriggers() {
    List<Touch> current;
    for (const Ref<Collider2D> probe : enabledColliders) {
        if (!probe->isProbe) continue;
        for (const Ref<Collider2D>& other : probe->Overlapping()) {
            // Two overlapping probes find each other, so the reversed pair is looup first and the
            // touch is kept once.
            if (!current.Contains({other, probe})) current.Add({probe, other});
        }
    }
    // Stored before any listener runs; the loops below read only local lists, whatever a listener
    // enables or disables.
    const List<Touch> previous = std::exchange(touches, current);
    TellOfThoseMissing(previous, current, &ITrigger2DListener::OnTriggerExit2D);
    TellOfThoseMissing(current, previous, &ITrigger2DListener::OnTriggerEnter2D);
}

void Collider2D::OnEnable() { enabledColliders.Add(this); }

void Collider2D::OnDisable() { enabledColliders.Remove(this); }

}  // namespace engine
