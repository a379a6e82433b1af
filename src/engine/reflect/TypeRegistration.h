#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflected.h"

namespace engine {

struct TypeDeclaration {
    const char* name = nullptr;  // null to take the compiler's
    const std::type_info* id = nullptr;
    size_t size = 0;
    Object* (*create)() = nullptr;
    Object* (*createForReading)() = nullptr;  // where the type has a constructor of its own for that
};

// The static object behind a REFLECT block. It only queues itself; the tables are made when first asked for.
class TypeRegistration {
public:
    TypeRegistration(const TypeDeclaration& declaration, void (*describe)(TypeBuilder&));

private:
    friend class TypeRegistry;

    TypeDeclaration declaration;
    void (*describe)(TypeBuilder&);
    const TypeRegistration* next;
};

namespace detail {

// NewBare without a handle type of its own for every class; the caller takes hold of the object.
template <class T>
Object* CreateBare() {
    return new T();
}

template <class T>
Object* CreateForReading() {
    return new T(ForReading{});
}

}  // namespace detail
}  // namespace engine
