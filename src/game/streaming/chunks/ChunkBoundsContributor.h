#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A box that content adds to the measured size of an object, for what its renderers and lights do not show.
class ChunkBoundsContributor : public Behaviour {
public:
    static constexpr Color GIZMO_BOUNDS_COLOR{1, 0.5f, 0, 0.85f};
    static constexpr Color GIZMO_WITH_SHADOWS_COLOR{1, 0.85f, 0, 0.85f};

    bool useSeparateBounds = false;  // then the two boxes below count instead of `bounds`
    // In the component's own space.
    Bounds bounds{Vector3::ZERO, Vector3::ONE};
    Bounds boundsWithShadows{Vector3::ZERO, Vector3::ONE};
    Bounds boundsWithoutShadows{Vector3::ZERO, Vector3::ONE};

    bool UseSeparateBounds() const { return useSeparateBounds; }
    bool TryGetBounds(Bounds& worldBounds) const;
    bool TryGetBoundsWithShadows(Bounds& worldBounds) const;
    bool TryGetBoundsWithoutShadows(Bounds& worldBounds) const;
    // False, with a zero box, for a box of no size.
    bool TryGetWorldBounds(const Bounds& localBounds, Bounds& worldBounds) const;
    Bounds TransformLocalBounds(const Bounds& localBounds) const;

private:
    REFLECTED(ChunkBoundsContributor);
};

}  // namespace hollowmere
