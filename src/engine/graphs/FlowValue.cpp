#include "engine/graphs/FlowValue.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

bool IsNumber(const ValueType& type) {
    return type.kind == ValueKind::Bool || type.kind == ValueKind::Integer || type.kind == ValueKind::Enum ||
           type.kind == ValueKind::Float;
}

bool IsHandle(const ValueType& type) { return type.kind == ValueKind::Ref || type.kind == ValueKind::Weak; }

bool IsUntyped(const ValueType& type) { return &type == &VALUE_TYPE<FlowValue>; }

bool AreRelated(const TypeInfo& a, const TypeInfo& b) {
    const bool eitherIsInterface = !a.IsA<Object>() || !b.IsA<Object>();
    return eitherIsInterface || a.IsA(b) || b.IsA(a);
}

void ConvertNumber(ConstValueView from, ValueView to) {
    const double number = from.Kind() == ValueKind::Float ? from.GetFloat() : static_cast<double>(from.GetInteger());
    switch (to.Kind()) {
        case ValueKind::Float: return to.SetFloat(number);
        case ValueKind::Bool: return to.SetInteger(number != 0);
        default: return to.SetInteger(from.Kind() == ValueKind::Float ? Math::ToInt(float(number)) : from.GetInteger());
    }
}

std::string NumberText(ConstValueView number) {
    switch (number.Kind()) {
        case ValueKind::Bool: return ToString(number.GetInteger() != 0);
        case ValueKind::Enum: return EnumName(*number.Type().id, number.GetInteger());
        case ValueKind::Float: return ToString(static_cast<float>(number.GetFloat()));
        default: return ToString(number.GetInteger());
    }
}

// A value that travels between ports is copied, but the objects it refers to are not.
struct ShallowCopy final : CloneContext {
    bool Shares(const Object&) override { return true; }
};

}  // namespace

bool FlowValue::CanConvert(const ValueType& from, const ValueType& to) {
    if (&from == &to || IsUntyped(from) || IsUntyped(to) || from.kind == ValueKind::Document) return true;
    if (from.kind == ValueKind::Enum && to.kind == ValueKind::Enum) return false;
    if (IsNumber(from)) return IsNumber(to) || to.kind == ValueKind::Text;
    if (IsHandle(from)) return to.kind == ValueKind::Bool || (IsHandle(to) && AreRelated(from.Class(), to.Class()));
    return from.kind == ValueKind::List && to.kind == ValueKind::List && CanConvert(*from.element, *to.element);
}

void FlowValue::ConvertInto(ValueView target) const {
    if (data) Convert({data.get(), *type}, target);
}

void FlowValue::Convert(ConstValueView from, ValueView to) {
    if (IsUntyped(from.Type())) return from.As<FlowValue>().ConvertInto(to);
    if (from.Kind() == ValueKind::Document) return ReadInto(from.As<Document>(), to);
    if (&from.Type() == &to.Type()) return ShallowCopy().Copy(from, to);
    if (IsUntyped(to.Type()) || !CanConvert(from.Type(), to.Type())) {
        throw InvalidCastException("A value does not fit the port that reads it.");
    }

    if (to.Kind() == ValueKind::Text) {
        to.As<std::string>() = NumberText(from);
    } else if (IsNumber(from.Type())) {
        ConvertNumber(from, to);
    } else if (to.Kind() == ValueKind::Bool) {
        to.SetInteger(from.Target() != nullptr);
    } else if (IsHandle(to.Type())) {
        to.SetTarget(from.Target());
    } else {
        to.Reset(from.Count());
        for (int i = 0; i < from.Count(); ++i) Convert(from.At(i), to.At(i));
    }
}

List<FlowValue> FlowValue::Elements() const {
    if (IsEmpty()) return {};
    if (type->kind == ValueKind::Document) return List<Document>::From(As<Document>()).Map(Of<Document>);
    if (type->kind != ValueKind::List) throw InvalidCastException("The value is not a list.");
    if (IsUntyped(*type->element)) return As<List<FlowValue>>();

    const ConstValueView list(data.get(), *type);
    List<FlowValue> elements;
    for (int i = 0; i < list.Count(); ++i) elements.Add(FlowValue({data, list.At(i).Address()}, *type->element));
    return elements;
}

bool FlowValue::Equals(const FlowValue& other) const {
    if (IsObject() || other.IsObject()) return As<Ref<Object>>() == other.As<Ref<Object>>();
    if (IsText() || other.IsText()) return As<std::string>() == other.As<std::string>();
    return AsNumber() == other.AsNumber();
}

float FlowValue::AsNumber() const {
    const bool isAuthoredFlag = data && type->kind == ValueKind::Document && As<Document>().IsBool();
    return isAuthoredFlag ? As<bool>() : As<float>();
}

bool FlowValue::IsObject() const { return data && IsHandle(*type); }

bool FlowValue::IsText() const {
    return data && (type->kind == ValueKind::Text || (type->kind == ValueKind::Document && As<Document>().IsText()));
}

}  // namespace engine
