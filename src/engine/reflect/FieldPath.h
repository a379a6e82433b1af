#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/reflect/ValueType.h"

namespace engine {

class TypeInfo;

// A field of a class, or a part of one ("color.a"), looked up once and then read and written at the cost of an
// addition. The objects passed in must be of the class that it was found for, or of one derived from it.
class FieldPath {
public:
    static std::optional<FieldPath> Find(const TypeInfo& objectType, std::string_view path);

    const ValueType& Type() const { return *type; }
    bool IsNumeric() const;  // a number, a bool or an enum

    // For numeric fields. Integers round to the nearest; a bool is true from one half.
    float GetNumber(const Object& object) const;
    void SetNumber(Object& object, float value) const;

    // Throws unless the field is exactly a T.
    template <class T>
    const T& Get(const Object& object) const {
        return *static_cast<const T*>(CheckedAddress(object, VALUE_TYPE<T>));
    }
    template <class T>
    void Set(Object& object, const T& value) const {
        *static_cast<T*>(CheckedAddress(object, VALUE_TYPE<T>)) = value;
        NotifySet(object);
    }

    // For `Ref` and `Weak` fields. A target of the wrong class is stored as none.
    void SetReference(Object& object, Object* target) const;

    // For writing the field by other means, such as ReadInto; call NotifySet afterwards.
    ValueView View(Object& object) const;
    // Calls the class's AFTER_FIELD_SET methods.
    void NotifySet(Object& object) const;

private:
    FieldPath() = default;

    void* CheckedAddress(const Object& object, const ValueType& expected) const;
    void NotifyBeforeRead(const Object& object) const;

    const TypeInfo* owner = nullptr;
    const ValueType* type = nullptr;
    ptrdiff_t objectOffset = 0;  // of the Object within the owner
    ptrdiff_t fieldOffset = 0;   // of the field within the owner
};

}  // namespace engine
