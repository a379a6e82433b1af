/*
 * Reads and writes single values through an address and a ValueType, without knowing their C++
 * type. Integers of every width pass through int64_t, and handles are taken apart into a link and
 * a typed pointer.
 */
#include "engine/reflect/ValueType.h"

#include <bit>
#include <cstring>

#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Integers of any width are accessed by their low bytes");

// Every handle is a link followed by a typed pointer, so none needs code of its own here.
static_assert(std::is_standard_layout_v<Ref<Object>> && std::is_standard_layout_v<Weak<Object>>);
// With no padding, the pointer lies right behind the link, where PointHandleAt writes it.
static_assert(sizeof(Ref<Object>) == sizeof(detail::StrongLink) + sizeof(void*));
static_assert(sizeof(Weak<Object>) == sizeof(detail::WeakLink) + sizeof(void*));

template <class Link>
Object* LiveTargetOf(const Link& link) {
    return link.IsAlive() ? link.Target() : nullptr;
}

template <class Link>
void PointHandleAt(void* handle, Object* object, void* typedPointer) {
    *static_cast<Link*>(handle) = Link(object);
    std::memcpy(static_cast<char*>(handle) + sizeof(Link), &typedPointer, sizeof typedPointer);
}

// Cuts a value down to the type's width, and widens it again as the type would.
int64_t Narrowed(int64_t value, const ValueType& type) {
    // For one byte, 200 is shifted up by 56 bits and back: a signed type gives -56, an unsigned
    // one 200. The size must be 1 to 8, as a shift by 64 is undefined.
    const size_t unusedBits = 64 - 8 * type.size;
    const uint64_t raised = static_cast<uint64_t>(value) << unusedBits;
    return type.isSigned ? static_cast<int64_t>(raised) >> unusedBits : static_cast<int64_t>(raised >> unusedBits);
}

}  // namespace

ConstValueView ConstValueView::OfExactClass(const void* address, const std::type_info& id) {
    return {address, TypeOf(id).AsValueType()};
}

int64_t ConstValueView::GetInteger() const {
    int64_t bits = 0;
    std::memcpy(&bits, address, type->size);
    return Narrowed(bits, *type);
}

double ConstValueView::GetFloat() const { return type->size == sizeof(float) ? As<float>() : As<double>(); }

Object* ConstValueView::Target() const {
    return Kind() == ValueKind::Ref ? LiveTargetOf(As<detail::StrongLink>()) : LiveTargetOf(As<detail::WeakLink>());
}

// For an unsigned byte, 300 comes back as 44, so it does not fit.
bool ValueView::CanHold(int64_t value) const { return Narrowed(value, *type) == value; }

void ValueView::SetInteger(int64_t value) const {
    // Without this, 256 would be cut to its low byte and stored as false.
    if (Kind() == ValueKind::Bool) value = value != 0;
    std::memcpy(address, &value, type->size);
}

void ValueView::SetFloat(double value) const {
    if (type->size == sizeof(float)) {
        As<float>() = static_cast<float>(value);
    } else {
        As<double>() = value;
    }
}

bool ValueView::SetTarget(Object* target) const {
    // An object of the wrong class empties the handle and gives false; a null target empties it
    // and gives true.
    void* typedPointer = target ? type->Class().Cast(target) : nullptr;
    Object* stored = typedPointer ? target : nullptr;
    if (Kind() == ValueKind::Ref) {
        PointHandleAt<detail::StrongLink>(address, stored, typedPointer);
    } else {
        PointHandleAt<detail::WeakLink>(address, stored, typedPointer);
    }
    return stored == target;
}

}  // namespace engine
