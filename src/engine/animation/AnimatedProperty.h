#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector4.h"
#include "engine/reflect/FieldPath.h"

namespace engine {

class Document;
class SceneObject;

// Up to four numbers, or an asset that somebody else keeps alive.
struct AnimatedValue {
    Vector4 numbers;
    Object* reference = nullptr;
};

// Something that a clip can key, named relative to the animated object.
struct AnimatedProperty {
    enum class Kind { Sprite, ImageSprite, Position, Rotation, Scale, Field };
    static constexpr int ALL_AXES = -1;

    // `name` is `active`, `position`, `scale.x`, `Component.field` and so on. Fails at `where` if there is no such
    // thing.
    static AnimatedProperty Parse(std::string path, std::string name, const Document& where);
    static AnimatedProperty SpriteAt(std::string path);

    bool IsAsset() const;
    Vector4 ReadNumbers(const Document& node) const;
    bool IsSameAs(const AnimatedProperty& other) const { return path == other.path && name == other.name; }

    std::string path;
    std::string name;
    Kind kind = Kind::Field;
    bool isContinuous = false;  // otherwise it jumps from key to key
    int axis = ALL_AXES;

    const TypeInfo* component = nullptr;  // null for a field of the object itself
    std::string fieldName;
    const ValueType* type = nullptr;
};

// A property of one live object. Where the tree has no such object or component, it does nothing.
class BoundProperty {
public:
    BoundProperty(const AnimatedProperty& property, const SceneObject& root);

    AnimatedValue Get() const;
    // May run hooks, and so anything.
    void Set(AnimatedValue value) const;
    // Asks memory for the object that `Set` writes and for what tells whether it still lives, for a walk over many
    // poses that would otherwise wait for each.
    void Prefetch() const {
        target.Prefetch();
        __builtin_prefetch(boundAddress);
    }

private:
    void BindSprite(const SceneObject& object);
    Vector3 GetTransformPart() const;
    void SetTransformPart(Vector4 numbers) const;
    AnimatedValue GetField() const;
    void SetField(const AnimatedValue& value) const;

    Weak<Object> target;
    AnimatedProperty::Kind kind;
    int axis;
    std::optional<FieldPath> field;
    const void* boundAddress = nullptr;  // only ever prefetched, as the object may be gone
};

}  // namespace engine
