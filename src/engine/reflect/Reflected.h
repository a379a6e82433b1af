#pragma once

namespace engine {
class Document;
class ReadContext;
class TypeBuilder;
}  // namespace engine

// Lets the type's REFLECT block (see Reflect.h) name private fields and methods. This is all that a header needs.
#define REFLECTED(Type) friend void DescribeType(::engine::TypeBuilder&, Type*)
