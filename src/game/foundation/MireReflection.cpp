/*
 * Lists reflected types and methods, and gives types their dotted names. The lists build on one
 * another: methods are searched in all types, which are the classes derived from `Object` without
 * the engine's own.
 */
#include "game/foundation/MireReflection.h"

namespace MirelightTechnology::MireReflection {

std::string FullName(const std::type_info& type) {
    // Removed before the separators change, since the search is for `hollowmere::` with its
    // colons. `hollowmere::MainGame` becomes `MainGame`, and `engine::Collider` becomes
    // `engine.Collider`.
    const std::string withoutGame = Strings::Replace(Demangle(type.name()), "hollowmere::", "");
    return Strings::Replace(withoutGame, "::", ".");
}

List<const TypeInfo*> GetAllTypes() { return GetAllDerivedClasses<Object>(); }

List<const TypeInfo*> GetAllDerivedClasses(const TypeInfo& base) {
    auto types = List<const TypeInfo*>::From(TypesDerivedFrom(base));
    // Relies on the dotted form that `FullName` gives.
    types.RemoveAll([](const TypeInfo* type) { return FullName(type->Id()).starts_with("engine."); });
    return types;
}

List<const MethodInfo*> GetAllMethodsNamed(std::string_view name) {
    List<const MethodInfo*> methods;
    for (const TypeInfo* type : GetAllTypes()) {
        const MethodInfo* method = type->FindMethod(name);
        // Keeps a method only at the type that declares it, so an inherited one is not listed
        // again for a derived class.
        if (method && method->declaringType == type) methods.Add(method);
    }
    return methods;
}

}  // namespace MirelightTechnology::MireReflection
