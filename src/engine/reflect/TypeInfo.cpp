/*
 * Answers questions from the tables that TypeRegistry fills, and changes none of them. A call by
 * name goes from Invoke to Call, which casts the target to the declaring type; arguments are read
 * only when the method asks for them through MethodArguments. Lookups rely on the order of the
 * tables: inherited fields come before a type's own, but among its ancestors the type itself comes
 * first.
 */
#include "engine/reflect/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/reflect/DocumentReader.h"

namespace engine {
namespace {

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

void Call(const MethodInfo& method, Object& target, const MethodArguments& arguments) {
    // The part of the object that declares the method may not start where its Object does, so the
    // method gets the address that Cast finds.
    void* instance = method.declaringType->Cast(&target);
    if (!instance) throw InvalidCastException(Format("{} has no method {}", TypeOf(target).Name(), method.name));
    method.call(instance, arguments);
}

// The name of a struct or enum within the type that nobody has reflected; empty if there is none.
std::string UnreflectedPartOf(const ValueType& type) {
    if (type.kind == ValueKind::Record && !type.Class().IsDescribed()) return type.Class().Name();
    if (type.kind == ValueKind::Enum && !EnumInfo::Find(*type.id)) return Demangle(type.id->name());
    for (const ValueType* part : {type.key, type.element}) {
        if (!part) continue;
        if (std::string name = UnreflectedPartOf(*part); !name.empty()) return name;
    }
    return {};
}

void FindFaultsOfFields(const TypeInfo& type, std::vector<std::string>& faults) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.declaringType != &type) continue;
        // FindField returns the first entry of a name, so a later one has another address. As
        // inherited fields come first, this also catches a field that repeats a base's name.
        if (type.FindField(field.name) != &field) {
            faults.push_back(Format("{}.{} is listed twice", type.Name(), field.name));
        }
        if (const std::string part = UnreflectedPartOf(*field.type); !part.empty()) {
            faults.push_back(Format("{}.{} uses {}, which is not reflected", type.Name(), field.name, part));
        }
    }
}

void FindFaultsOfBases(const TypeInfo& type, std::vector<std::string>& faults) {
    for (const TypeInfo* base : type.BasesAndInterfaces()) {
        // Inherit copies all fields of a plain base and none of a virtual one, so looking for the
        // first is enough.
        if (!base->Fields().empty() && !type.FindField(base->Fields().front().name)) {
            faults.push_back(Format("{} loses the fields of its virtual base {}", type.Name(), base->Name()));
        }
    }
}

}  // namespace

bool FieldInfo::HasMarker(std::string_view marker) const { return Contains(markers, marker); }

void MethodArguments::ReadArgument(int index, ValueView target) const {
    if (index < count) ReadInto(first[index], target, context);
}

void MethodInfo::Invoke(Object& target) const { Call(*this, target, {nullptr, 0, ReadContext::Default()}); }

void MethodInfo::Invoke(Object& target, const Document& argument) const {
    Invoke(target, argument, ReadContext::Default());
}

void MethodInfo::Invoke(Object& target, const Document& argument, ReadContext& context) const {
    // For two parameters, [1, true] gives two arguments, while a bare 1 gives one and leaves the
    // second at its default. A method with a single parameter gets a list whole, and null counts
    // as no argument.
    if (parameterCount > 1 && argument.IsList()) {
        Call(*this, target, {std::to_address(argument.begin()), argument.Count(), context});
    } else {
        Call(*this, target, {&argument, argument.IsNull() ? 0 : 1, context});
    }
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return std::ranges::find(ancestors, &other, &Ancestor::type) != ancestors.end();
}

const FieldInfo* TypeInfo::FindField(std::string_view nameOrFormerName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == nameOrFormerName) return &field;
    }
    // Former names come second, so a new field may take over the old name of a renamed one.
    for (const FieldInfo& field : fields) {
        if (Contains(field.formerNames, nameOrFormerName)) return &field;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    // The type's own method is met first and hides one of the same name in a base.
    for (const Ancestor& ancestor : ancestors) {
        for (const MethodInfo& method : ancestor.type->methods) {
            if (method.name == methodName) return &method;
        }
    }
    return nullptr;
}

Ref<Object> TypeInfo::Create() const {
    if (create) return create();
    const char* reason = isReflected ? "it is abstract or needs constructor arguments" : "it has no REFLECT block";
    throw InvalidOperationException(Format("Cannot create a {}: {}", name, reason));
}

Ref<Object> TypeInfo::CreateForReading() const {
    if (createForReading) return createForReading();
    return Create();
}

void* TypeInfo::Cast(const Object* object) const {
    if (!object || &Id() == &typeid(Object)) return const_cast<Object*>(object);
    // The cast to void gives the start of the whole object, which for its exact class is the
    // answer without a search.
    if (&Id() == &typeid(*object)) return const_cast<void*>(dynamic_cast<const void*>(object));

    constexpr ptrdiff_t NO_HINT = -1;
    // The wanted class is known only at run time, so this calls the function behind dynamic_cast
    // directly. It gives null when the object is not of that class.
    return abi::__dynamic_cast(object, static_cast<const abi::__class_type_info*>(&typeid(Object)),
                               static_cast<const abi::__class_type_info*>(&Id()), NO_HINT);
}

ptrdiff_t TypeInfo::OffsetOf(const TypeInfo& base) const {
    const auto ancestor = std::ranges::find(ancestors, &base, &Ancestor::type);
    if (ancestor == ancestors.end() || ancestor->isVirtual) {
        throw InvalidCastException(Format("{} is no plain base of {}", base.name, name));
    }
    return ancestor->offset;
}

const FieldInfo* TypeInfo::ShortFormField() const {
    const auto field = std::ranges::find_if(fields, &FieldInfo::isShortForm);
    return field == fields.end() ? nullptr : &*field;
}

void TypeInfo::NotifyLoaded(void* instance) const {
    // Each hook adds its own offset to reach its base, so the instance must be the start of this
    // very type.
    for (const auto& hook : afterLoad) hook(instance);
}

void TypeInfo::NotifyFieldSet(void* instance) const {
    for (const auto& hook : afterFieldSet) hook(instance);
}

void TypeInfo::RunBeforeFieldsRead(const void* instance) const {
    // The hook brings the object's own fields up to date; what it writes is what the object already holds.
    void* writable = const_cast<void*>(instance);
    for (const auto& hook : beforeFieldsRead) hook(writable);
}

std::vector<std::string> FindReflectionFaults() {
    std::vector<std::string> faults;
    for (const TypeInfo* type : ReflectedTypes()) {
        FindFaultsOfFields(*type, faults);
        FindFaultsOfBases(*type, faults);
    }
    return faults;
}

}  // namespace engine
