#pragma once

// Describes a type, once, in its source file and its own namespace. See docs/engine/reflect.md.
//
//     REFLECT(Shelf, Furniture, IStorage) {
//         FIELD(jars);
//         FIELD(highlight).Unsaved();
//         METHOD(OnPressed);
//     }

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflected.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueType.h"

namespace engine {

// The markers that can follow FIELD(...). Texts must be literals.
class FieldBuilder {
public:
    explicit FieldBuilder(FieldInfo& field) : field(field) {}

    // Authored and cloned, but left out of saves and JSON.
    FieldBuilder& Unsaved();
    // Documents and saves that still use this name are understood.
    FieldBuilder& Formerly(const char* name);
    // The name in documents and saves, where it is not that of the member.
    FieldBuilder& Named(const char* name);
    // Content may give just this field's value in place of the map of all fields.
    FieldBuilder& ShortForm();
    // A marker that some other system looks for with FieldInfo::HasMarker.
    FieldBuilder& Marked(const char* marker);

private:
    FieldInfo& field;
};

// What the macros of a REFLECT block call.
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type(type) {}

    FieldBuilder AddField(const char* name, size_t offset, const ValueType& valueType);
    void AddMethod(const char* name, int parameterCount, void (*call)(void*, const MethodArguments&));
    void AddFormerName(const char* name);
    void SetSharedByClones();
    void SetTextForm(TypeInfo::TextForm form);
    void SetShortFormReader(TypeInfo::ShortFormReader* reader);
    void AddAfterLoad(TypeInfo::Notification* notification);
    void AddAfterFieldSet(TypeInfo::Notification* notification);
    void AddBeforeFieldsRead(TypeInfo::Notification* notification);

    const TypeInfo& Type() const { return type; }

private:
    TypeInfo& type;
};

namespace detail {

template <class... Parameters>
struct Signature {
    static constexpr int COUNT = sizeof...(Parameters);

    template <class Function>
    static void Call(const MethodArguments& arguments, Function function) {
        [&]<int... Indices>(std::integer_sequence<int, Indices...>) {
            function(arguments.Get<std::remove_cvref_t<Parameters>>(Indices)...);
        }(std::make_integer_sequence<int, COUNT>());
    }
};

template <class Result, class Class, class... Parameters>
Signature<Parameters...> SignatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Parameters...> SignatureOf(Result (Class::*)(Parameters...) const);
template <class Result, class... Parameters>
Signature<Parameters...> SignatureOf(Result (*)(Parameters...));

template <class T, class... Bases>
constexpr TypeDeclaration Declare(const char* name) {
    static_assert((std::is_base_of_v<Bases, T> && ...), "REFLECT names a base that the type does not have");
    TypeDeclaration declaration{.name = name, .id = &typeid(T), .size = sizeof(T)};
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        declaration.create = &CreateBare<T>;
    }
    if constexpr (std::is_base_of_v<Object, T> && std::is_constructible_v<T, ForReading>) {
        declaration.createForReading = &CreateForReading<T>;
    }
    return declaration;
}

}  // namespace detail
}  // namespace engine

#define REFLECT_SELF std::remove_pointer_t<decltype(self)>
#define REFLECT_INSTANCE static_cast<decltype(self)>(instance)

#define REFLECT(Type, ...)                                                                           \
    void DescribeType(::engine::TypeBuilder&, Type*);                                                \
    static const ::engine::TypeRegistration ENGINE_JOIN(TYPE_REGISTRATION_, __COUNTER__)(            \
        ::engine::detail::Declare<Type __VA_OPT__(, ) __VA_ARGS__>(#Type),                           \
        [](::engine::TypeBuilder& builder) { DescribeType(builder, static_cast<Type*>(nullptr)); }); \
    void DescribeType([[maybe_unused]] ::engine::TypeBuilder& builder, [[maybe_unused]] Type* self)

#define FIELD(member) \
    builder.AddField(#member, offsetof(REFLECT_SELF, member), ::engine::VALUE_TYPE<decltype(self->member)>)

#define REFLECT_METHOD(Name, ...)                                                                                 \
    builder.AddMethod(#Name, __VA_ARGS__::COUNT, [](void* instance, const ::engine::MethodArguments& arguments) { \
        __VA_ARGS__::Call(arguments, [instance](auto... values) { (void)REFLECT_INSTANCE->Name(values...); });    \
    })

// A method that content can call by name. Its result is dropped.
#define METHOD(Name) REFLECT_METHOD(Name, decltype(::engine::detail::SignatureOf(&REFLECT_SELF::Name)))

// The same for an overloaded method, or to let default arguments apply: METHOD_TAKING(Close), METHOD_TAKING(Show,
// bool).
#define METHOD_TAKING(Name, ...) REFLECT_METHOD(Name, ::engine::detail::Signature<__VA_ARGS__>)

// A name that the type had in older saves or content.
#define FORMERLY(name) builder.AddFormerName(name)

// A clone of something that holds such an object holds the same one. Derived types inherit this.
#define SHARED_BY_CLONES() builder.SetSharedByClones()

// The value is one text in documents: `static T Parse(std::string_view)`, which throws on bad text, and
// `std::string Print() const`.
#define TEXT_FORM(Parse, Print)                                                                                      \
    builder.SetTextForm({                                                                                            \
        [](void* instance, std::string_view text) { *REFLECT_INSTANCE = REFLECT_SELF::Parse(text); },                \
        [](const void* instance, std::string& text) { text = static_cast<const REFLECT_SELF*>(instance)->Print(); }, \
    })

// The same, printed by `void PrintInto(const T&, std::string& text)`, which writes over the text and keeps its memory.
// A save prints a value of such a type for nearly every object, and reuses one text for all of them.
#define TEXT_FORM_PRINTED_BY(Parse, PrintInto)                                                                         \
    builder.SetTextForm({                                                                                              \
        [](void* instance, std::string_view text) { *REFLECT_INSTANCE = REFLECT_SELF::Parse(text); },                  \
        [](const void* instance, std::string& text) { PrintInto(*static_cast<const REFLECT_SELF*>(instance), text); }, \
    })

// `bool Method(const Document&, ReadContext&)` gets the first look at authored content, and returns false to have it
// read field by field.
#define READ_WITH(Method)                                                                                           \
    builder.SetShortFormReader([](void* instance, const ::engine::Document& node, ::engine::ReadContext& context) { \
        return REFLECT_INSTANCE->Method(node, context);                                                             \
    })

// `void Method()` is called once the fields have been filled from a document, a save or an original.
#define AFTER_LOAD(Method) builder.AddAfterLoad([](void* instance) { REFLECT_INSTANCE->Method(); })

// `void Method()` is called when a FieldPath, such as that of an animation clip, has set a field.
#define AFTER_FIELD_SET(Method) builder.AddAfterFieldSet([](void* instance) { REFLECT_INSTANCE->Method(); })

// `void Method()` is called before anything reads the object's fields through its table: a save, a document, a clone
// taken from it, a FieldPath. It writes into the fields what the object keeps elsewhere until someone asks.
#define BEFORE_FIELDS_READ(Method) builder.AddBeforeFieldsRead([](void* instance) { REFLECT_INSTANCE->Method(); })
