/*
 * Turns the name of something a clip keys into a typed description, then ties that description to
 * one live object to read and write it. `Parse` settles what types alone can tell and fails at the
 * document, while `BoundProperty` looks the object up by its path and goes quiet if there is none.
 * Values travel as an `AnimatedValue`: numbers start in `x`, and an asset goes by pointer. `Get`
 * and `Set` must keep to one layout, since `SetField` compares the two.
 */
#include "engine/animation/AnimatedProperty.h"

#include <cstring>

#include "engine/core/Format.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

bool IsReference(const ValueType& type) { return type.kind == ValueKind::Ref || type.kind == ValueKind::Weak; }

// The records that are nothing but a row of floats.
bool IsVector(const ValueType& type) {
    // Value types are told apart by address. Each of these fits in the four floats of a `Vector4`,
    // which `ReadNumbers`, `GetField` and `SetField` count on; a wider type added here would
    // overrun it.
    return &type == &VALUE_TYPE<Vector2> || &type == &VALUE_TYPE<Vector3> || &type == &VALUE_TYPE<Vector4> ||
           &type == &VALUE_TYPE<Color>;
}

Kind KindOf(std::string_view word) {
    if (word == "position") return Kind::Position;
    if (word == "rotation") return Kind::Rotation;
    return word == "scale" ? Kind::Scale : Kind::Field;
}

void DescribeTransformPart(AnimatedProperty& property, std::string_view axis, const Document& where) {
    if (!axis.empty() && axis != "x" && axis != "y" && axis != "z") where.Fail("the axes are x, y and z");
    if (!axis.empty()) property.axis = axis.front() - 'x';
    property.type = axis.empty() ? &VALUE_TYPE<Vector3> : &VALUE_TYPE<float>;
}

void DescribeField(AnimatedProperty& property, const TypeInfo& owner, std::string fieldName, const Document& where) {
    const std::optional<FieldPath> field = FieldPath::Find(owner, fieldName);
    if (!field) where.Fail(Format("{} has no field '{}'", owner.Name(), fieldName));
    if (!field->IsNumeric() && !IsVector(field->Type()) && !IsReference(field->Type())) {
        where.Fail("only numbers, flags, vectors, colours and assets can be animated");
    }
    property.fieldName = std::move(fieldName);
    property.type = &field->Type();
}

}  // namespace

AnimatedProperty AnimatedProperty::Parse(std::string path, std::string name, const Document& where) {
    // Under one path both names become the same `sprite` property, so `IsSameAs` finds them equal,
    // and binding decides which of the two components shows it.
    if (name == "SpriteRenderer.sprite" || name == "Image.sprite") return SpriteAt(std::move(path));
    const size_t dot = name.find('.');
    const std::string head = name.substr(0, dot);
    // Split at the first dot: `Light.color.r` gives the head `Light` and the field path `color.r`.
    // Both are copies, as `name` is moved away below.
    const std::string rest = dot == name.npos ? "" : name.substr(dot + 1);

    AnimatedProperty property{.path = std::move(path), .name = std::move(name), .kind = KindOf(head)};
    if (property.kind != Kind::Field) {
        DescribeTransformPart(property, rest, where);
    } else if (head == "active") {
        // `component` stays null here, which tells `BoundProperty` to look for the field on the
        // object itself.
        DescribeField(property, TypeOf<SceneObject>(), property.name, where);
    } else {
        property.component = FindType(head, TypeOf<Component>());
        if (!property.component) where.Fail(Format("there is no component called '{}'", head));
        DescribeField(property, *property.component, rest, where);
    }
    // Whole numbers, flags and assets have nothing between two keys, so they step.
    property.isContinuous = property.type->kind == ValueKind::Float || IsVector(*property.type);
    return property;
}

AnimatedProperty AnimatedProperty::SpriteAt(std::string path) {
    return {.path = std::move(path), .name = "sprite", .kind = Kind::Sprite, .type = &VALUE_TYPE<Ref<Sprite>>};
}

bool AnimatedProperty::IsAsset() const { return IsReference(*type); }

// Assets must be ruled out with `IsAsset` first, since a reference would end up in the branch for
// whole numbers.
Vector4 AnimatedProperty::ReadNumbers(const Document& node) const {
    Vector4 numbers;
    if (IsVector(*type)) {
        if (type == &VALUE_TYPE<Color>) numbers.w = 1;
        ReadInto(node, ValueView(&numbers, *type));
    } else if (type->kind == ValueKind::Float) {
        numbers.x = node.AsFloat();
    } else {
        int64_t storage = 0;
        const ValueView whole(&storage, *type);
        ReadInto(node, whole);
        numbers.x = static_cast<float>(whole.GetInteger());
    }
    return numbers;
}

BoundProperty::BoundProperty(const AnimatedProperty& property, const SceneObject& root)
    : kind(property.kind), axis(property.axis) {
    const Ref<Transform> transform = root.GetTransform()->Find(property.path);
    if (!transform) return;
    const Ref<SceneObject> object = transform->GetSceneObject();
    if (kind == Kind::Sprite) {
        BindSprite(*object);
    } else if (kind == Kind::Field) {
        target = property.component ? Ref<Object>(object->GetComponent(*property.component)) : Ref<Object>(object);
        // Looked up again from the type of the object found, which need not be the type that
        // `Parse` searched.
        if (target) field = FieldPath::Find(TypeOf(*target), property.fieldName);
    } else {
        target = transform;
    }
    boundAddress = target.Get();
}

void BoundProperty::BindSprite(const SceneObject& object) {
    target = object.GetComponent<SpriteRenderer>();
    if (target) return;
    target = object.GetComponent<Image>();
    // `Get` and `Set` cast by `kind`, so it has to change together with the target. With no image
    // either, the target is empty and the kind is not used.
    kind = Kind::ImageSprite;
}

AnimatedValue BoundProperty::Get() const {
    if (!target) return {};
    switch (kind) {
        case Kind::Sprite: return {.reference = static_cast<SpriteRenderer&>(*target).sprite.Get()};
        case Kind::ImageSprite: return {.reference = static_cast<Image&>(*target).GetSprite().Get()};
        case Kind::Field: return GetField();
        default: break;
    }
    // A single axis goes in `x`, where `ReadNumbers` puts a lone float: `scale.y` of (2, 3, 4)
    // reads as (3, 0, 0, 0).
    const Vector3 vector = GetTransformPart();
    return {axis == AnimatedProperty::ALL_AXES ? Vector4(vector) : Vector4(vector[axis], 0, 0, 0)};
}

void BoundProperty::Set(AnimatedValue value) const {
    if (!target) return;
    switch (kind) {
        case Kind::Sprite: {
            Ref<Sprite>& shown = static_cast<SpriteRenderer&>(*target).sprite;
            if (shown.AsObject() != value.reference) shown = static_cast<Sprite*>(value.reference);
            return;
        }
        case Kind::ImageSprite: return static_cast<Image&>(*target).SetSprite(static_cast<Sprite*>(value.reference));
        case Kind::Field: return SetField(value);
        default: return SetTransformPart(value.numbers);
    }
}

Vector3 BoundProperty::GetTransformPart() const {
    const auto& transform = static_cast<const Transform&>(*target);
    if (kind == Kind::Position) return transform.LocalPosition();
    return kind == Kind::Scale ? transform.LocalScale() : transform.LocalEulerAngles();
}

void BoundProperty::SetTransformPart(Vector4 numbers) const {
    Vector3 vector = numbers.XYZ();
    if (axis != AnimatedProperty::ALL_AXES) {
        // The other axes are read back from the transform to keep them: writing 5 to `y` of (1, 2,
        // 3) sets (1, 5, 3).
        vector = GetTransformPart();
        vector[axis] = numbers.x;
    }
    auto& transform = static_cast<Transform&>(*target);
    if (kind == Kind::Position) {
        transform.SetLocalPosition(vector);
    } else if (kind == Kind::Scale) {
        transform.SetLocalScale(vector);
    } else {
        transform.SetLocalEulerAngles(vector);
    }
}

AnimatedValue BoundProperty::GetField() const {
    AnimatedValue value;
    if (field->IsNumeric()) {
        value.numbers.x = field->GetNumber(*target);
    } else if (IsReference(field->Type())) {
        value.reference = field->View(*target).Target();
    } else {
        // Copies just the field's own size, so a `Vector2` fills `x` and `y` and leaves the rest
        // at their defaults.
        std::memcpy(&value.numbers, field->View(*target).Address(), field->Type().size);
    }
    return value;
}

// An unchanged field is left alone, since setting one may make its owner rebuild a mesh or a collider.
void BoundProperty::SetField(const AnimatedValue& value) const {
    const AnimatedValue present = GetField();
    // Both halves are compared whatever the field's type, so a caller must leave the unused one at
    // its default; otherwise an equal value still counts as a change.
    if (present.reference == value.reference && present.numbers.Equals(value.numbers)) return;
    if (field->IsNumeric()) {
        field->SetNumber(*target, value.numbers.x);
    } else if (IsReference(field->Type())) {
        field->SetReference(*target, value.reference);
    } else {
        // A raw copy passes the owner by, so `NotifySet` has to follow it.
        std::memcpy(field->View(*target).Address(), &value.numbers, field->Type().size);
        field->NotifySet(*target);
    }
}

}  // namespace engine
