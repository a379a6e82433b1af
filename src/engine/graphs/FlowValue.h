#pragma once

#include <memory>

#include "engine/reflect/ValueType.h"

namespace engine {

// A value of any reflectable type on its way between ports, or in a variable. A port of this type takes anything.
class FlowValue {
public:
    FlowValue() = default;

    template <class T>
    static FlowValue Of(T value) {
        if constexpr (std::is_same_v<T, FlowValue>) {
            return value;
        } else {
            return FlowValue(std::make_shared<T>(std::move(value)), VALUE_TYPE<T>);
        }
    }

    bool IsEmpty() const { return !data; }

    // Converts between numbers, from numbers and enums to text, between related classes and between lists of such.
    // An empty value gives T's default; an unfit one throws InvalidCastException.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, FlowValue>) {
            return *this;
        } else {
            if (type == &VALUE_TYPE<T>) return *static_cast<const T*>(data.get());
            T value{};
            ConvertInto({&value, VALUE_TYPE<T>});
            return value;
        }
    }

    // The entries of a list; none for an empty value.
    List<FlowValue> Elements() const;
    // Texts, numbers and objects compare as what they are, whatever types carry them.
    bool Equals(const FlowValue& other) const;

    // Whether a value of one type may be able to become the other.
    static bool CanConvert(const ValueType& from, const ValueType& to);

private:
    FlowValue(std::shared_ptr<const void> data, const ValueType& type) : data(std::move(data)), type(&type) {}

    static void Convert(ConstValueView from, ValueView to);
    void ConvertInto(ValueView target) const;
    float AsNumber() const;
    bool IsObject() const;
    bool IsText() const;

    std::shared_ptr<const void> data;
    const ValueType* type = nullptr;
};

}  // namespace engine
