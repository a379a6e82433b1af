#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/math/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Mesh;
class Rigidbody;

namespace physics {
class Proxy;
class Shape;
class World;
}  // namespace physics

// Two surfaces rub with the geometric mean of their frictions, so either can be made slippery, and bounce with the mean
// of their bounciness.
class PhysicsMaterial : public Asset {
public:
    static constexpr float DEFAULT_FRICTION = 0.6f;

    float friction = DEFAULT_FRICTION;
    float bounciness = 0;
};

// A solid or a trigger volume on its object's layer. It belongs to the nearest Rigidbody at or above its object, and
// stands still without one. Queries see every change at once.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Change(center, value); }
    // A mask of layers that this collider passes through, whatever the layer matrix says.
    int ExcludedLayers() const { return excludedLayers; }
    void SetExcludedLayers(int mask) { Change(excludedLayers, mask); }
    Ref<PhysicsMaterial> SharedMaterial() const { return material; }
    void SetSharedMaterial(const Ref<PhysicsMaterial>& value) { Change(material, value); }

    int Layer() const { return GetSceneObject()->Layer(); }
    Ref<Rigidbody> AttachedBody() const;

    // In the world. Empty, at the object's position, while the collider is disabled or hidden.
    Bounds GetBounds() const;
    // In the world as well, but also while the collider is disabled or its object inactive, as for a template's parts.
    // Empty, at the object's position, when the collider has no size.
    Bounds GetShapeBounds() const;
    // The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Reshape();
    }

    void Reshape();

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(Collider);
    friend class physics::Proxy;
    friend class physics::World;

    // The shape about its centre at the given world scale; null when there is nothing to it.
    virtual std::shared_ptr<physics::Shape> MakeShape(Vector3 scale) const = 0;

    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override { Reshape(); }

    // What the physics world knows of the collider, made when first asked for: many colliders, such as those of the
    // looks an object does not show, are never placed or asked anything.
    physics::Proxy& PhysicsProxy() const;

    Vector3 center;
    bool isTrigger = false;
    int excludedLayers = 0;
    Ref<PhysicsMaterial> material;
    mutable std::unique_ptr<physics::Proxy> proxy;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Change(size, value); }

private:
    REFLECTED(BoxCollider);
    std::shared_ptr<physics::Shape> MakeShape(Vector3 scale) const override;

    Vector3 size{1, 1, 1};
};

// Scaled by the largest factor of its object.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    REFLECTED(SphereCollider);
    std::shared_ptr<physics::Shape> MakeShape(Vector3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    // From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    // The local axis that it lies along: 0 for x, 1 for y, 2 for z.
    int Direction() const { return direction; }
    void SetDirection(int axis) { Change(direction, axis); }

private:
    REFLECTED(CapsuleCollider);
    std::shared_ptr<physics::Shape> MakeShape(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 1;
    int direction = 1;
};

// The triangles of a mesh, or their convex hull. Only a hull has an inside, and only a hull moves with a dynamic body.
class MeshCollider : public Collider {
public:
    Ref<Mesh> SharedMesh() const { return mesh; }
    // The mesh is read when it is next needed, so set it again after changing it.
    void SetSharedMesh(const Ref<Mesh>& value);
    bool IsConvex() const { return convex; }
    void SetConvex(bool value) { Change(convex, value); }

private:
    REFLECTED(MeshCollider);
    std::shared_ptr<physics::Shape> MakeShape(Vector3 scale) const override;

    Ref<Mesh> mesh;
    bool convex = false;
};

}  // namespace engine
