#pragma once

namespace engine {
class Document;
class ReadContext;
class TypeBuilder;

// Picks the constructor that the reader of a save calls. Since a save holds every saved field, such a constructor may
// leave out the objects that those fields default to; an AFTER_LOAD hook then makes the ones that an older save lacks.
struct ForReading {};
}  // namespace engine

// Lets the type's REFLECT block (see Reflect.h) name private fields and methods. This is all that a header needs.
#define REFLECTED(Type) friend void DescribeType(::engine::TypeBuilder&, Type*)
