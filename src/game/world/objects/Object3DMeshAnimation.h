#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace hollowmere {

class Object3D;
class Object3DMesh;

// Copies the texture that an animation clip sets into one slot of a mesh, after every frame, while its animation
// state is on.
class Object3DMeshAnimation : public Behaviour {
public:
    Weak<Object3DMesh> targetMesh;
    int submeshIndex = 0;
    Ref<Texture> texture;  // set by the clip

    bool IsAnimatable() const { return isAnimatable; }
    void SetAnimatableState(bool value);
    void ReturnToStaticState();

private:
    REFLECTED(Object3DMeshAnimation);

    void OnAfterFrame() override;

    Ref<Texture> prevTexture;
    Ref<Texture> cachedStaticTexture;
    bool isAnimatable = false;
};

// Beside an animator that drives several models.
class MultiObject3DAnimatable : public Behaviour {
public:
    List<Weak<Object3D>> object3Ds;

    const List<Weak<Object3D>>& Object3Ds() const { return object3Ds; }

private:
    REFLECTED(MultiObject3DAnimatable);
};

// On an animation state whose clip animates model textures.
class Object3DAnimSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(Object3DAnimSMB);

    void FindModels(const Ref<SceneObject>& animatorObject);
    void SetModelsAnimatable(bool isAnimatable);

    Weak<Object3D> object3D;
    Weak<MultiObject3DAnimatable> multiObject3DAnimatable;
    List<Weak<Object3D>> object3Ds;
    bool searched = false;
};

// On the animation state that shows a model's own textures.
class Object3DStaticSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(Object3DStaticSMB);

    Weak<Object3D> object3D;
    bool searched = false;
};

}  // namespace hollowmere
