#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/TypeAnswers.h"

namespace engine {

namespace detail {

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowInvalidCast(const Object& object, const std::type_info& wanted);

// An interface is a plain polymorphic class; the object behind it is found at run time.
template <class T>
Object* ObjectOf(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<T*>(pointer);
    } else {
        return dynamic_cast<Object*>(const_cast<T*>(pointer));
    }
}

}  // namespace detail

// A checked pointer to an object or to one of its interfaces; see Ref and Weak below. It tests false for none and for
// a destroyed object, and compares and hashes by identity. T may be incomplete except where a handle is made from a
// raw pointer or from a handle of another type. Constness does not pass through a handle.
template <class T, class Link>
class Handle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : link(detail::ObjectOf(target)), pointer(const_cast<T*>(target)) {}
    template <class U, class OtherLink>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U, OtherLink>& other) : link(other.AsObject()), pointer(other.Get()) {}

    // Throws NullReferenceException for none. A destroyed object answers until its memory is freed.
    T* operator->() const {
        if (!link.Target()) detail::ThrowNullReference();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    // Null for none and for freed memory.
    T* Get() const { return link.Target() ? pointer : nullptr; }
    Object* AsObject() const { return link.Target(); }
    // 0 for none. A weak handle keeps its identity after the object is freed.
    std::uint64_t Identity() const { return link.Identity(); }

    explicit operator bool() const { return link.IsAlive(); }
    // Asks memory for what testing this handle reads, for a walk over many handles that would otherwise wait for each.
    void Prefetch() const { link.Prefetch(); }
    bool operator==(std::nullptr_t) const { return !link.IsAlive(); }
    template <class U, class OtherLink>
    bool operator==(const Handle<U, OtherLink>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(const U* other) const {
        return other ? AsObject() == detail::ObjectOf(other) : !link.IsAlive();
    }

private:
    Link link;
    T* pointer = nullptr;
};

// Owns its object: for parameters, results, locals and owning fields.
template <class T>
using Ref = Handle<T, detail::StrongLink>;

// Does not own: for back links, and for fields that point at scene objects or components.
template <class T>
using Weak = Handle<T, detail::WeakLink>;

// An object with nothing but its field defaults, as loading and cloning want it.
template <class T>
Ref<T> NewBare() {
    return new T();
}

// Makes an object and, once it is complete and held, calls its public `Construct(args...)`.
// A type without a fitting Construct gets the arguments in its constructor; New<T>(*other) is a shallow copy.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    if constexpr (requires(T& object) { object.Construct(std::forward<Args>(args)...); }) {
        Ref<T> object = NewBare<T>();
        object->Construct(std::forward<Args>(args)...);
        return object;
    } else {
        return new T(std::forward<Args>(args)...);
    }
}

// The same object as a T, or none when it is not one: what a dynamic cast answers, with the place of the T in each
// dynamic type worked out once.
template <class T, class U, class Link>
Ref<T> As(const Handle<U, Link>& handle) {
    Object* object = handle.AsObject();
    if (!object) return nullptr;
    return CachedCast<T>(*object);
}

// From an interface the object itself would first have to be found by a dynamic cast of its own, so the language
// answers that directly.
template <class T, class U>
Ref<T> As(const U* pointer) {
    if constexpr (std::is_base_of_v<Object, U>) {
        if (!pointer) return nullptr;
        return CachedCast<T>(*pointer);
    } else {
        return dynamic_cast<const T*>(pointer);
    }
}

template <class T, class Source>
bool Is(const Source& source) {
    return static_cast<bool>(As<T>(source));
}

// Like As, but an object of another type throws InvalidCastException. None stays none.
template <class T, class U, class Link>
Ref<T> Cast(const Handle<U, Link>& handle) {
    Ref<T> result = As<T>(handle);
    if (handle.AsObject() && !result.AsObject()) detail::ThrowInvalidCast(*handle.AsObject(), typeid(T));
    return result;
}

}  // namespace engine

template <class T, class Link>
struct std::hash<engine::Handle<T, Link>> {
    std::size_t operator()(const engine::Handle<T, Link>& handle) const { return handle.Identity(); }
};
