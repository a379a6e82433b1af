/*
 * Turns a dotted field name into an offset once, then reads and writes the field through plain
 * address arithmetic. Both stored offsets count from the start of the owner class, so an Object
 * pointer is moved by their difference. The owner is notified before the field's address is used
 * and again after a write.
 */
#include "engine/reflect/FieldPath.h"

#include "engine/core/Exception.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

void* Displaced(const Object& object, ptrdiff_t offset) {
    return reinterpret_cast<char*>(const_cast<Object*>(&object)) + offset;
}

void Require(bool fieldFits) {
    if (!fieldFits) throw InvalidCastException("The field is of another type");
}

}  // namespace

std::optional<FieldPath> FieldPath::Find(const TypeInfo& objectType, std::string_view path) {
    if (!objectType.IsA<Object>()) return std::nullopt;
    FieldPath found;
    found.owner = &objectType;
    found.type = &objectType.AsValueType();
    found.objectOffset = objectType.OffsetOf(TypeOf<Object>());
    // Each step adds the offset within the enclosing record: a `color` at 16 with its `a` at 12
    // gives 28. A path that goes on beyond a field that is no record ends the loop and finds
    // nothing.
    while (found.type->kind == ValueKind::Record) {
        const size_t dot = path.find('.');
        const FieldInfo* field = found.type->Class().FindField(path.substr(0, dot));
        if (!field) break;
        found.type = field->type;
        found.fieldOffset += field->offset;
        if (dot == std::string_view::npos) return found;
        path.remove_prefix(dot + 1);
    }
    return std::nullopt;
}

bool FieldPath::IsNumeric() const {
    using enum ValueKind;
    return type->kind == Float || type->kind == Integer || type->kind == Bool || type->kind == Enum;
}

float FieldPath::GetNumber(const Object& object) const {
    Require(IsNumeric());
    NotifyBeforeRead(object);
    // With the Object at 8 and the field at 40 in the owner, the field lies 32 bytes after the
    // Object.
    const ConstValueView field(Displaced(object, fieldOffset - objectOffset), *type);
    return static_cast<float>(type->kind == ValueKind::Float ? field.GetFloat() : field.GetInteger());
}

void FieldPath::SetNumber(Object& object, float value) const {
    Require(IsNumeric());
    if (type->kind == ValueKind::Float) {
        View(object).SetFloat(value);
    } else {
        // 0.5 makes a bool true, whereas an integer or enum given 2.6 becomes 3.
        View(object).SetInteger(type->kind == ValueKind::Bool ? value >= 0.5f : Math::RoundToInt(value));
    }
    NotifySet(object);
}

void FieldPath::SetReference(Object& object, Object* target) const {
    Require(type->kind == ValueKind::Ref || type->kind == ValueKind::Weak);
    View(object).SetTarget(target);
    NotifySet(object);
}

ValueView FieldPath::View(Object& object) const {
    NotifyBeforeRead(object);
    return {Displaced(object, fieldOffset - objectOffset), *type};
}

void FieldPath::NotifySet(Object& object) const { owner->NotifyFieldSet(Displaced(object, -objectOffset)); }

void FieldPath::NotifyBeforeRead(const Object& object) const {
    owner->NotifyBeforeFieldsRead(Displaced(object, -objectOffset));
}

void* FieldPath::CheckedAddress(const Object& object, const ValueType& expected) const {
    // Types are compared by address, without conversion: a float field cannot be read as a double.
    Require(type == &expected);
    NotifyBeforeRead(object);
    return Displaced(object, fieldOffset - objectOffset);
}

}  // namespace engine
