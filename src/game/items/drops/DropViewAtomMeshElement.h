#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class Object3D;
class SpriteText;

// One look of a big item, or one zombie body: named after the icon id it shows.
class DropViewAtomMeshElement : public Behaviour {
public:
    Weak<Object3D> object3D;
    Weak<SpriteText> spriteText;
    bool isPhysical = true;  // switches its collider container on while it is shown
    Weak<SceneObject> colliderContainer;
    Weak<Collider> physicsCollider;  // the one that gives the big drop its shape
    Vector3 flatShift;               // how far the look was moved to lie flat on the ground, while it does

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(DropViewAtomMeshElement);
};

// A zombie pose: carried on the shoulders (1) or lying as a drop (2). Body looks are put under `container`.
class DropViewAtomMeshZombieContainer : public Behaviour {
public:
    Weak<Transform> container;
    Weak<SpriteText> spriteText;
    bool isPhysical = true;
    Weak<SceneObject> colliderContainer;

    // The collider container lies inside this pose's own hierarchy.
    bool OwnsCollider() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(DropViewAtomMeshZombieContainer);
};

}  // namespace hollowmere
