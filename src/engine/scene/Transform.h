#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// The pose of a scene object and its place in the tree. Left-handed, y up, angles in degrees.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const;
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 value);
    void SetLocalScale(Vector3 value);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    // Signed, so a mirrored parent shows as a negative factor. Only approximate under a skewing parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void LookAt(Vector3 target, Vector3 up = Vector3::UP);

    // Points take the whole pose, vectors its rotation and scale, directions only its rotation.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;

    // Differs from its last value whenever the world pose may have changed, and is never 0.
    // `Component::WatchTransform` spares the polling.
    uint32_t Version() const;

    Ref<Transform> Parent() const;
    Ref<Transform> Root() const;
    // The object becomes the last child, or a root of its scene. Hooks run inside the call if its activity changes.
    void SetParent(const Ref<Transform>& newParent, Keep keep = Keep::World);
    // True for itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> GetChild(int index) const;
    // A snapshot, so the loop may reparent and destroy.
    List<Ref<Transform>> Children() const;
    // For walks that leave the tree as it is.
    std::span<const Ref<SceneObject>> ChildObjects() const { return children; }
    // A child by name, or a descendant by a path such as "Frame/Header", active or not. ".." goes up.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    // For a subclass that derives the position from fields of its own: it stores the result with `StoreLocalPosition`
    // and hears when somebody else sets it.
    void StoreLocalPosition(Vector3 value);
    virtual void OnLocalPositionSet() {}

    // The transform got its place in a tree: a new parent, or the end of loading or cloning (parents first).
    // Unlike `OnParentChanged` it also comes for inactive objects and templates.
    virtual void OnPlaced() {}

private:
    REFLECTED(Transform);
    friend class TreeCloner;
    friend class Component;
    friend class SceneElement;
    friend class SceneObject;
    friend class Scene;
    friend class Scenes;
    friend class TemplateReader;

    Transform* AsTransform() final { return this; }

    void Link(Transform* newParent, Scene* scene);
    void Unlink();
    void MoveTo(Transform* newParent, Scene* scene, Keep keep);
    void TakePlaceOf(Transform& previous);
    void ReleaseChildren();
    void SettleTree();
    void Invalidate();
    void Refresh() const;
    Vector3 MirrorSigns() const;
    void SetWorldScale(Vector3 value);

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent = nullptr;
    std::vector<Ref<SceneObject>> children;

    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
    mutable Vector3 mirrorSigns;  // -1 for each axis that is mirrored in the world, else 1
    mutable uint32_t version = 0;
    mutable bool stale = true;  // a stale transform has only stale descendants
    bool watched = false;
};

}  // namespace engine
