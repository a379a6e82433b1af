#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistration.h"

namespace engine {

class Document;
class TypeInfo;

enum class ValueKind : uint8_t {
    Bool,
    Integer,
    Enum,
    Float,  // float or double
    Text,
    Document,
    Record,  // a struct or class held by value
    Optional,
    List,
    Array,  // a list of fixed length
    Set,
    Map,
    Ref,
    Weak,
};

// The operations of one kind of collection. An optional counts as a list of at most one element.
struct CollectionAccess {
    using KeyFiller = void(void* context, void* key);

    int (*count)(const void* collection) = nullptr;
    void (*reset)(void* collection, int count) = nullptr;
    void* (*at)(void* collection, int index) = nullptr;
    const void* (*keyAt)(const void* collection, int index) = nullptr;
    void* (*insert)(void* collection, KeyFiller* fill, void* context) = nullptr;
};

// The shape of a C++ type, made at compile time: VALUE_TYPE<T>.
struct ValueType {
    ValueKind kind = ValueKind::Record;
    bool isSigned = false;
    bool isTriviallyCopyable = false;
    size_t size = 0;
    // Of an enum or a record. A handle has that of a pointer to its target, which may be an incomplete type.
    const std::type_info* id = nullptr;
    const ValueType* key = nullptr;      // of a map or a set
    const ValueType* element = nullptr;  // of any other collection, and of a map
    CollectionAccess access;
    const TypeRegistration* registration = nullptr;  // mentioning it is what registers a SharedList<T>
    mutable const TypeInfo* knownClass = nullptr;

    // The type of a record, or the one that a handle is declared to point at.
    const TypeInfo& Class() const { return knownClass ? *knownClass : FindClass(); }

private:
    const TypeInfo& FindClass() const;
};

namespace detail {

template <class T>
constexpr ValueType DescribeValue();

}  // namespace detail

template <class T>
inline constexpr ValueType VALUE_TYPE = detail::DescribeValue<T>();

// A value of any reflectable type, for code that walks values without knowing their types. It converts from the
// value itself; an object is seen as its exact class. Each accessor is for the kinds that its comment names.
class ConstValueView {
public:
    ConstValueView(const void* address, const ValueType& type) : address(const_cast<void*>(address)), type(&type) {}
    template <class T>
        requires(!std::is_base_of_v<ConstValueView, T>)
    ConstValueView(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            *this = OfExactClass(dynamic_cast<const void*>(&value), typeid(value));
        } else {
            *this = ConstValueView(&value, VALUE_TYPE<T>);
        }
    }

    const void* Address() const { return address; }
    const ValueType& Type() const { return *type; }
    ValueKind Kind() const { return type->kind; }
    template <class T>
    const T& As() const {
        return *static_cast<const T*>(address);
    }

    int64_t GetInteger() const;  // Bool, Integer, Enum; the bits of an unsigned 64-bit value
    double GetFloat() const;     // Float

    int Count() const { return type->access.count(address); }                                           // collections
    ConstValueView At(int index) const { return {type->access.at(address, index), *type->element}; }    // all but Set
    ConstValueView KeyAt(int index) const { return {type->access.keyAt(address, index), *type->key}; }  // Set, Map

    Object* Target() const;  // Ref, Weak; null for none and for a destroyed object

protected:
    static ConstValueView OfExactClass(const void* address, const std::type_info& id);

    void* address = nullptr;
    const ValueType* type = nullptr;
};

class ValueView : public ConstValueView {
public:
    ValueView(void* address, const ValueType& type) : ConstValueView(address, type) {}
    template <class T>
        requires(!std::is_base_of_v<ConstValueView, T> && !std::is_const_v<T>)
    ValueView(T& value) : ConstValueView(value) {}

    void* Address() const { return address; }
    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }

    bool CanHold(int64_t value) const;     // Integer, Enum
    void SetInteger(int64_t value) const;  // Bool, Integer, Enum
    void SetFloat(double value) const;     // Float

    // Leaves an Optional or a List with `count` new elements, and a Set or a Map empty. An Array stays as it is.
    void Reset(int count = 0) const { type->access.reset(address, count); }
    ValueView At(int index) const { return {type->access.at(address, index), *type->element}; }

    // Adds to a Set or a Map the key that `fillKey(ValueView)` writes. For a map the result is that key's value.
    template <class FillKey>
    std::optional<ValueView> Insert(FillKey fillKey) const {
        auto fill = [&](void* key) { fillKey(ValueView(key, *type->key)); };
        void* value = type->access.insert(
            address, [](void* context, void* key) { (*static_cast<decltype(fill)*>(context))(key); }, &fill);
        if (!value) return std::nullopt;
        return ValueView(value, *type->element);
    }

    // Ref, Weak. An object that is not of the declared class is stored as none, and the result is false.
    bool SetTarget(Object* target) const;
};

namespace detail {

template <class T>
struct ShapeOf {
    static_assert(std::is_class_v<T>, "This type cannot be reflected; use Ref or Weak in place of a pointer");

    static constexpr ValueType Describe() { return {.kind = ValueKind::Record, .id = &typeid(T)}; }
};

template <>
struct ShapeOf<std::string> {
    static constexpr ValueType Describe() { return {.kind = ValueKind::Text}; }
};

template <>
struct ShapeOf<Document> {
    static constexpr ValueType Describe() { return {.kind = ValueKind::Document}; }
};

template <class T, class Link>
struct ShapeOf<Handle<T, Link>> {
    static constexpr ValueType Describe() {
        return {.kind = std::is_same_v<Link, StrongLink> ? ValueKind::Ref : ValueKind::Weak, .id = &typeid(T*)};
    }
};

void DescribeSharedList(TypeBuilder& builder, const std::type_info& listId, const ValueType& listType);

template <class T>
inline const TypeRegistration SHARED_LIST_REGISTRATION(
    {.id = &typeid(SharedList<T>), .size = sizeof(SharedList<T>), .create = &CreateBare<SharedList<T>>},
    [](TypeBuilder& builder) { DescribeSharedList(builder, typeid(List<T>), VALUE_TYPE<List<T>>); });

template <class T>
struct ShapeOf<Ref<SharedList<T>>> {
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Ref, .id = &typeid(SharedList<T>*), .registration = &SHARED_LIST_REGISTRATION<T>};
    }
};

template <class T>
struct ShapeOf<std::optional<T>> {
    using Self = std::optional<T>;

    static int Count(const void* self) { return static_cast<const Self*>(self)->has_value(); }
    static void Reset(void* self, int count) { *static_cast<Self*>(self) = count > 0 ? Self(T{}) : Self(); }
    static void* At(void* self, int) { return &**static_cast<Self*>(self); }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Optional, .element = &VALUE_TYPE<T>, .access = {Count, Reset, At}};
    }
};

template <class T>
struct ShapeOf<List<T>> {
    using Self = List<T>;

    static int Count(const void* self) { return static_cast<const Self*>(self)->Count(); }
    static void Reset(void* self, int count) {
        static_cast<Self*>(self)->Clear();
        static_cast<Self*>(self)->Resize(count);
    }
    static void* At(void* self, int index) { return &(*static_cast<Self*>(self))[index]; }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::List, .element = &VALUE_TYPE<T>, .access = {Count, Reset, At}};
    }
};

template <class T>
struct ShapeOf<std::vector<T>> {
    using Self = std::vector<T>;

    static int Count(const void* self) { return static_cast<int>(static_cast<const Self*>(self)->size()); }
    static void Reset(void* self, int count) { *static_cast<Self*>(self) = Self(count); }
    static void* At(void* self, int index) { return static_cast<Self*>(self)->data() + index; }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::List, .element = &VALUE_TYPE<T>, .access = {Count, Reset, At}};
    }
};

template <class T, size_t LENGTH>
struct ShapeOf<T[LENGTH]> {
    static int Count(const void*) { return LENGTH; }
    static void Reset(void*, int) {}
    static void* At(void* self, int index) { return static_cast<T*>(self) + index; }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Array, .element = &VALUE_TYPE<T>, .access = {Count, Reset, At}};
    }
};

template <class T, size_t LENGTH>
struct ShapeOf<std::array<T, LENGTH>> : ShapeOf<T[LENGTH]> {};

template <class T>
struct ShapeOf<OrderedSet<T>> {
    using Self = OrderedSet<T>;

    static int Count(const void* self) { return static_cast<const Self*>(self)->Count(); }
    static void Reset(void* self, int) { static_cast<Self*>(self)->Clear(); }
    static const void* KeyAt(const void* self, int index) { return &static_cast<const Self*>(self)->At(index); }
    static void* Insert(void* self, CollectionAccess::KeyFiller* fill, void* context) {
        T key{};
        fill(context, &key);
        static_cast<Self*>(self)->Add(key);
        return nullptr;
    }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Set, .key = &VALUE_TYPE<T>, .access = {Count, Reset, nullptr, KeyAt, Insert}};
    }
};

template <class Key, class Value>
struct ShapeOf<OrderedMap<Key, Value>> {
    using Self = OrderedMap<Key, Value>;

    static int Count(const void* self) { return static_cast<const Self*>(self)->Count(); }
    static void Reset(void* self, int) { static_cast<Self*>(self)->Clear(); }
    static void* At(void* self, int index) { return &static_cast<Self*>(self)->ValueAt(index); }
    static const void* KeyAt(const void* self, int index) { return &static_cast<const Self*>(self)->KeyAt(index); }
    static void* Insert(void* self, CollectionAccess::KeyFiller* fill, void* context) {
        Key key{};
        fill(context, &key);
        return &static_cast<Self*>(self)->GetOrAdd(key);
    }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Map,
                .key = &VALUE_TYPE<Key>,
                .element = &VALUE_TYPE<Value>,
                .access = {Count, Reset, At, KeyAt, Insert}};
    }
};

template <class T>
constexpr ValueType DescribeShape() {
    if constexpr (std::is_same_v<T, bool>) {
        return {.kind = ValueKind::Bool};
    } else if constexpr (std::is_integral_v<T>) {
        return {.kind = ValueKind::Integer, .isSigned = std::is_signed_v<T>};
    } else if constexpr (std::is_enum_v<T>) {
        return {.kind = ValueKind::Enum, .isSigned = std::is_signed_v<std::underlying_type_t<T>>, .id = &typeid(T)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {.kind = ValueKind::Float};
    } else {
        return ShapeOf<T>::Describe();
    }
}

template <class T>
constexpr ValueType DescribeValue() {
    static_assert(!std::is_const_v<T>, "A const field cannot be loaded");
    ValueType type = DescribeShape<T>();
    type.size = sizeof(T);
    type.isTriviallyCopyable = std::is_trivially_copyable_v<T>;
    return type;
}

}  // namespace detail
}  // namespace engine
