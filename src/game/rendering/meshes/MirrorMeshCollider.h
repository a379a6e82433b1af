#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class MeshCollider;
}

namespace hollowmere {

// A mirrored object's mesh collider would face inwards: this gives it a mirrored copy of the mesh instead.
class MirrorMeshCollider : public Behaviour {
public:
    void MirrorCollider();

protected:
    void OnEnable() override;

private:
    REFLECTED(MirrorMeshCollider);

    Ref<MeshCollider> Collider();

    Vector3 mirrorScale{-1, 1, 1};
    Weak<MeshCollider> meshCol;
};

}  // namespace hollowmere
