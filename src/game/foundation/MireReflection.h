#pragma once

#include "engine/reflect/TypeInfo.h"
#include "game/Prelude.h"

// Lists the game's reflected classes for tools and tests.
namespace MirelightTechnology::MireReflection {

// As messages name a type: "ItemDef" for the game's own, "MirelightTechnology.Pool" for the library's.
std::string FullName(const std::type_info& type);

// The classes that derive from Object, by name, without those of the engine.
List<const TypeInfo*> GetAllTypes();
List<const TypeInfo*> GetAllDerivedClasses(const TypeInfo& base);

template <class T>
List<const TypeInfo*> GetAllDerivedClasses() {
    return GetAllDerivedClasses(TypeOf<T>());
}

// A marker of methods is a type whose `METHOD_NAME` names them. A class marks its own with a METHOD line.
List<const MethodInfo*> GetAllMethodsNamed(std::string_view name);

template <class Marker>
List<const MethodInfo*> GetAllMethodsWithAttribute() {
    return GetAllMethodsNamed(Marker::METHOD_NAME);
}

}  // namespace MirelightTechnology::MireReflection
