#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/ValueType.h"

namespace engine {

class Document;
class ReadContext;
class TypeInfo;

struct FieldInfo {
    std::string_view name;
    const ValueType* type = nullptr;
    ptrdiff_t offset = 0;  // within the type whose table holds this entry
    const TypeInfo* declaringType = nullptr;
    bool isSaved = true;
    bool isShortForm = false;
    std::vector<std::string_view> formerNames;
    std::vector<std::string_view> markers;

    bool HasMarker(std::string_view marker) const;
    ValueView In(void* instance) const { return {static_cast<char*>(instance) + offset, *type}; }
    ConstValueView In(const void* instance) const { return {static_cast<const char*>(instance) + offset, *type}; }
};

// The arguments of a method called by name. Each is read like a field of the parameter's type.
class MethodArguments {
public:
    MethodArguments(const Document* first, int count, ReadContext& context)
        : first(first), count(count), context(context) {}

    // An argument that was not given is zero, false or empty.
    template <class T>
    T Get(int index) const {
        T value{};
        ReadArgument(index, value);
        return value;
    }

private:
    void ReadArgument(int index, ValueView target) const;

    const Document* first;
    int count;
    ReadContext& context;
};

struct MethodInfo {
    std::string_view name;
    int parameterCount = 0;
    const TypeInfo* declaringType = nullptr;
    void (*call)(void* instance, const MethodArguments& arguments) = nullptr;

    void Invoke(Object& target) const;
    // A method with several parameters takes a list: `Document::Integer(3)`, `Document::Text("Left")`, `[1, true]`.
    void Invoke(Object& target, const Document& argument) const;
    void Invoke(Object& target, const Document& argument, ReadContext& context) const;
};

// What is known of one class or struct at run time. Every class has one; a REFLECT block adds its fields, methods
// and factory, and makes it known by name. Tables are made on first use and belong to the main thread.
class TypeInfo {
public:
    // A function of the type or of one of its bases, with the place of that base.
    template <class Function>
    struct Hook {
        Function* function = nullptr;
        ptrdiff_t offset = 0;

        explicit operator bool() const { return function != nullptr; }
        template <class... Args>
        auto operator()(void* instance, Args&&... args) const {
            return function(static_cast<char*>(instance) + offset, args...);
        }
    };
    using ShortFormReader = bool(void* instance, const Document& node, ReadContext& context);
    using Notification = void(void* instance);

    struct TextForm {
        void (*parse)(void* instance, std::string_view text) = nullptr;
        void (*print)(const void* instance, std::string& text) = nullptr;  // replaces what `text` held
    };

    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return name; }  // without namespace
    const std::type_info& Id() const { return *valueType.id; }
    bool IsReflected() const { return isReflected; }
    // Reflected, or made from a class template that keeps its fields in a reflected base.
    bool IsDescribed() const { return isReflected || (name.ends_with('>') && !fields.empty()); }
    const ValueType& AsValueType() const { return valueType; }

    const TypeInfo* Base() const { return bases.empty() ? nullptr : bases.front(); }
    std::span<const TypeInfo* const> BasesAndInterfaces() const { return bases; }  // the direct ones
    // True for the type itself and for all its bases and interfaces.
    bool IsA(const TypeInfo& other) const;
    template <class T>
    bool IsA() const;

    // Inherited fields first, then the type's own, in the order of their REFLECT blocks.
    std::span<const FieldInfo> Fields() const { return fields; }
    const FieldInfo* FindField(std::string_view nameOrFormerName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    // Objects that are reflected, not abstract and have a constructor without arguments can be created.
    bool CanCreate() const { return create != nullptr; }
    Ref<Object> Create() const;  // `Construct` is not called
    // For the reader of a save, which fills every saved field: the type's constructor taking `ForReading` if it has
    // one, else the same as Create.
    Ref<Object> CreateForReading() const;

    // The address of the object seen as this type, or null if it is not one.
    void* Cast(const Object* object) const;
    // Where a base lies within this type. Throws if it is none, or a virtual one.
    ptrdiff_t OffsetOf(const TypeInfo& base) const;

    bool IsSharedByClones() const { return isSharedByClones; }
    const TextForm* GetTextForm() const { return textForm.parse ? &textForm : nullptr; }
    const FieldInfo* ShortFormField() const;
    const Hook<ShortFormReader>& GetShortFormReader() const { return shortFormReader; }
    void NotifyLoaded(void* instance) const;
    void NotifyFieldSet(void* instance) const;
    // Every reader of an object's fields by this table (writers of saves and documents, cloners, field paths) calls
    // this first, so that a type which keeps some field up to date only on demand can bring it up to date.
    void NotifyBeforeFieldsRead(const void* instance) const {
        if (!beforeFieldsRead.empty()) RunBeforeFieldsRead(instance);
    }

private:
    friend class TypeBuilder;
    friend class TypeRegistry;

    struct Ancestor {
        const TypeInfo* type;
        ptrdiff_t offset;
        bool isVirtual;  // its place differs from object to object
    };

    TypeInfo() = default;

    void RunBeforeFieldsRead(const void* instance) const;

    std::string name;
    std::vector<std::string_view> formerNames;
    ValueType valueType;
    bool isReflected = false;
    bool isSharedByClones = false;
    std::vector<const TypeInfo*> bases;
    std::vector<Ancestor> ancestors;  // the type itself included
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;  // its own only
    Object* (*create)() = nullptr;
    Object* (*createForReading)() = nullptr;
    TextForm textForm;
    Hook<ShortFormReader> shortFormReader;
    std::vector<Hook<Notification>> afterLoad;
    std::vector<Hook<Notification>> afterFieldSet;
    std::vector<Hook<Notification>> beforeFieldsRead;
};

const TypeInfo& TypeOf(const std::type_info& id);

// The exact class of an object.
inline const TypeInfo& TypeOf(const Object& object) { return TypeOf(typeid(object)); }

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeOf(typeid(T));
    return type;
}

template <class T>
bool TypeInfo::IsA() const {
    return IsA(TypeOf<T>());
}

// A reflected type by its name or a former one; null if there is none.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(std::string_view name, const TypeInfo& base);

// Every type that has a REFLECT block, by name.
std::vector<const TypeInfo*> ReflectedTypes();

// The reflected types that derive from or implement `base`, by name, without `base` itself.
std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo& base);

// None unless the name is that of a class that is a T and can be created.
template <class T>
Ref<T> CreateByName(std::string_view name) {
    const TypeInfo* type = FindType(name, TypeOf<T>());
    return type && type->CanCreate() ? As<T>(type->Create()) : Ref<T>();
}

// Mistakes in REFLECT blocks that the compiler cannot see, such as a field whose struct has no block of its own.
std::vector<std::string> FindReflectionFaults();

}  // namespace engine
