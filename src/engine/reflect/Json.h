#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Document.h"
#include "engine/reflect/ValueType.h"

namespace engine {

enum class JsonStyle { Compact, Indented };
enum class JsonNulls { Write, Omit };

// Malformed text throws DocumentException.
Document ParseJson(std::string_view text, std::string_view fileName = "<json>");
std::string WriteJson(const Document& document, JsonStyle style = JsonStyle::Compact);

// Saved fields in their order; enums are numbers, assets their address, and a subclass behind a reference has a
// `class` key. Weak references are written as null. A cycle of owners throws.
Document ToDocument(ConstValueView value, JsonNulls nulls = JsonNulls::Write);
std::string ToJson(ConstValueView value, JsonStyle style = JsonStyle::Compact, JsonNulls nulls = JsonNulls::Write);

// Absent keys leave their fields as they are and unknown keys are ignored. Bad text throws DocumentException.
void FromJsonOverwrite(std::string_view json, ValueView target);

// T is a value type or a `Ref`.
template <class T>
T FromJson(std::string_view json) {
    T value{};
    FromJsonOverwrite(json, value);
    return value;
}

}  // namespace engine
