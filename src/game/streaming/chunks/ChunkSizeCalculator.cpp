/*
 * Joins the boxes of renderers, lights and contributors under an object into two boxes, one with
 * room for shadows and one without. One Measurement serves one call: Run feeds each part through
 * an Add method, which first drops what lies under an excluded root and then grows one or both
 * boxes. The object's position is the fallback, so an object with nothing to measure yields two
 * boxes of zero size there.
 */
#include "game/streaming/chunks/ChunkSizeCalculator.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/streaming/chunks/ChunkBoundsContributor.h"

namespace hollowmere {
namespace {

// One box that grows to hold all it is given; until then it sits at the object with no size.
class GrowingBox {
public:
    explicit GrowingBox(Vector3 start) : box(start, Vector3::ZERO) {}

    void Encapsulate(const Bounds& other) {
        if (isSet) {
            box.Encapsulate(other);
        } else {
            // The first box replaces the start instead of joining it; otherwise an object at x 0
            // with one part from 10 to 12 would measure 0 to 12.
            box = other;
            isSet = true;
        }
    }
    Bounds Result() const { return box; }

private:
    Bounds box;
    bool isSet = false;
};

class Measurement {
public:
    Measurement(const Ref<SceneObject>& root, const List<Ref<SceneObject>>& excludedRoots)
        : root(root),
          excludedRoots(excludedRoots),
          withShadows(root->GetTransform()->Position()),
          withoutShadows(root->GetTransform()->Position()) {}

    ChunkBoundsPair Run() {
        // Meeting the same part again in the searches below would not change the result, as
        // joining a box twice gives the same box.
        if (const Ref<Renderer> own = root->GetComponent<Renderer>()) AddRenderer(own);
        if (const Ref<Light> own = root->GetComponent<Light>()) AddLight(own);
        for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(Inactive::Include))
            AddRenderer(renderer);
        for (const Ref<Light>& light : root->GetComponentsInChildren<Light>(Inactive::Include)) AddLight(light);
        for (const Ref<ChunkBoundsContributor>& contributor :
             root->GetComponentsInChildren<ChunkBoundsContributor>(Inactive::Include))
            AddContributor(contributor);
        return {withShadows.Result(), withoutShadows.Result()};
    }

private:
    // Only roots inside the measured object count; the walk stops at the object itself.
    bool IsExcluded(const Ref<Transform>& transform) const {
        if (excludedRoots.IsEmpty() || !transform) return false;
        const Ref<Transform> top = root->GetTransform();
        for (Ref<Transform> current = transform; current; current = current->Parent()) {
            // Tested before the stop at the top, so listing the measured object itself leaves
            // everything out, while a listed ancestor above it is never reached.
            if (excludedRoots.Contains(current->GetSceneObject())) return true;
            if (current == top) return false;
        }
        return false;
    }

    void AddRenderer(const Ref<Renderer>& renderer) {
        if (IsExcluded(renderer->GetTransform()) || !renderer->IsEnabled()) return;
        if (renderer->GetComponent<ParticleSystem>()) return;
        Bounds box = renderer->GetBounds();
        // Taken before the widening below, so this box keeps the renderer's own size.
        withoutShadows.Encapsulate(box);
        if (renderer->shadowCasting == ShadowCastingMode::On) {
            const Vector3 size = box.Size();
            // A caster of size 2 by 3 by 20 gets a shadow length of 12: x grows to 12, z stays 20
            // and the height stays 3.
            const float shadowLength = size.y * ChunkSizeCalculator::SHADOW_BOUND_EXTENDS;
            if (shadowLength > size.x || shadowLength > size.z)
                box.SetSize({std::max(size.x, shadowLength), size.y, std::max(size.z, shadowLength)});
        }
        withShadows.Encapsulate(box);
    }

    // A light reaches as far as its range, scaled by the largest scale; whether it is on does not matter.
    void AddLight(const Ref<Light>& light) {
        if (IsExcluded(light->GetTransform())) return;
        const Vector3 scale = light->GetTransform()->WorldScale();
        const float reach = light->range * std::max({scale.x, scale.y, scale.z});
        // The second value is the full edge, hence the doubling: range 5 under scale 1, 2, 1
        // reaches 10 each way, a cube of edge 20.
        const Bounds cube{light->GetTransform()->Position(), Vector3::ONE * (2 * reach)};
        withShadows.Encapsulate(cube);
        withoutShadows.Encapsulate(cube);
    }

    void AddContributor(const Ref<ChunkBoundsContributor>& contributor) {
        if (IsExcluded(contributor->GetTransform())) return;
        Bounds box;
        if (contributor->UseSeparateBounds()) {
            if (contributor->TryGetBoundsWithShadows(box)) withShadows.Encapsulate(box);
            if (contributor->TryGetBoundsWithoutShadows(box)) withoutShadows.Encapsulate(box);
        } else if (contributor->TryGetBounds(box)) {
            withShadows.Encapsulate(box);
            withoutShadows.Encapsulate(box);
        }
    }

    Ref<SceneObject> root;
    // Held by reference, so the caller's list must outlive the measurement, which ends within the
    // call.
    const List<Ref<SceneObject>>& excludedRoots;
    GrowingBox withShadows;
    GrowingBox withoutShadows;
};

}  // namespace

ChunkBoundsPair ChunkSizeCalculator::CalculateChunkBounds(const Ref<SceneObject>& root,
                                                          const List<Ref<SceneObject>>& excludedRoots) {
    return Measurement(root, excludedRoots).Run();
}

}  // namespace hollowmere
