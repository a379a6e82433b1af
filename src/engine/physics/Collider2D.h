#pragma once

#include "engine/core/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// An upright rectangle in the x-y plane, for the interface, where world units are screen pixels. Nothing is simulated.
class Collider2D : public Behaviour {
public:
    Rect WorldRect() const;
    // False while the collider is disabled or hidden.
    bool OverlapPoint(Vector2 point) const;
    // The other enabled colliders that overlap this one, in the order they were enabled.
    List<Ref<Collider2D>> Overlapping() const;

    // For the main loop, once a frame, whatever the time scale.
    static void DeliverTriggers();

    Vector2 offset;
    Vector2 size{1, 1};
    // A probe, such as a cursor, raises trigger events with the colliders it passes over.
    bool isProbe = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ITrigger2DListener {
public:
    virtual ~ITrigger2DListener() = default;

    virtual void OnTriggerEnter2D(const Ref<Collider2D>& other) {}
    virtual void OnTriggerExit2D(const Ref<Collider2D>& other) {}
};

}  // namespace engine
