#include "engine/reflect/Json.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

constexpr int INDENT = 4;
constexpr size_t MAX_OBJECT_DEPTH = 60;

// YAML also allows "+5", ".5", "5." and "007".
bool IsJsonNumber(std::string_view spelling) {
    const auto isDigitAt = [&](size_t i) { return i < spelling.size() && spelling[i] >= '0' && spelling[i] <= '9'; };
    if (spelling.starts_with('-')) spelling.remove_prefix(1);
    // "-007" loses its minus and then fails here, since a digit follows the leading 0, while "0.5"
    // passes because a point follows it. "5." gets as far as the last check, which wants a digit
    // right after the point.
    if (!isDigitAt(0) || (spelling[0] == '0' && isDigitAt(1))) return false;
    const size_t point = spelling.find('.');
    return point == std::string_view::npos || isDigitAt(point + 1);
}

class JsonPrinter {
public:
    explicit JsonPrinter(JsonStyle style) : isIndented(style == JsonStyle::Indented) {}

    void Print(const Document& node, int depth) {
        switch (node.GetKind()) {
            case Document::Kind::Null: text += "null"; return;
            case Document::Kind::Bool: text += node.AsBool() ? "true" : "false"; return;
            case Document::Kind::Number: return PrintNumber(node);
            case Document::Kind::Text: return PrintQuoted(node.AsText());
            case Document::Kind::List: return PrintEntries(node, '[', ']', depth);
            case Document::Kind::Map: return PrintEntries(node, '{', '}', depth);
        }
    }

    std::string text;

private:
    void PrintNumber(const Document& node) {
        // A spelling that JSON accepts is copied as it is, so a long integer such as
        // 9007199254740993 keeps the last digit that a double would lose. Other spellings are read
        // as a double and spelled anew.
        text += IsJsonNumber(node.AsText()) ? node.AsText() : Document::Double(node.AsDouble()).AsText();
    }

    void PrintQuoted(std::string_view value) {
        constexpr std::string_view SPECIAL = "\"\\\b\f\n\r\t";
        constexpr std::string_view ESCAPES = "\"\\bfnrt";
        text += '"';
        for (const char character : value) {
            if (const size_t special = SPECIAL.find(character); special != std::string_view::npos) {
                // The two strings run in parallel and must keep the same order: a newline is at
                // index 4 of SPECIAL, and index 4 of ESCAPES is the n that follows the backslash.
                text += {'\\', ESCAPES[special]};
            } else if (static_cast<unsigned char>(character) < ' ') {
                // JSON forbids raw control characters and wants four hex digits here. The unsigned
                // comparison keeps the bytes of UTF-8 sequences, which are negative where char is
                // signed, out of this branch.
                text += "\\u" + ToString(static_cast<int>(character), "x4");
            } else {
                text += character;
            }
        }
        text += '"';
    }

    void PrintEntries(const Document& container, char opening, char closing, int depth) {
        text += opening;
        for (int i = 0; i < container.Count(); ++i) {
            if (i > 0) text += ',';
            BreakLine(depth + 1);
            if (container.IsMap()) {
                PrintQuoted(container.At(i).Key());
                text += isIndented ? ": " : ":";
            }
            Print(container.At(i), depth + 1);
        }
        // An empty container stays "[]" or "{}" on one line, even when indented.
        if (container.Count() > 0) BreakLine(depth);
        text += closing;
    }

    void BreakLine(int depth) {
        if (isIndented) text.append("\n").append(depth * INDENT, ' ');
    }

    bool isIndented;
};

class DocumentWriter {
public:
    explicit DocumentWriter(JsonNulls nulls) : nulls(nulls) {}

    Document Write(ConstValueView value) {
        switch (value.Kind()) {
            case ValueKind::Bool: return Document::Bool(value.As<bool>());
            case ValueKind::Integer:
            case ValueKind::Enum: return WriteInteger(value);
            case ValueKind::Float: return WriteFloat(value);
            case ValueKind::Text: return Document::Text(value.As<std::string>());
            case ValueKind::Document: return value.As<Document>();
            case ValueKind::Record: return WriteRecord(value);
            // An empty optional becomes null, so JsonNulls::Omit drops the whole field that holds
            // it.
            case ValueKind::Optional: return value.Count() > 0 ? Write(value.At(0)) : Document();
            case ValueKind::List:
            case ValueKind::Array:
            case ValueKind::Set: return WriteElements(value);
            case ValueKind::Map: return WriteMap(value);
            case ValueKind::Ref:
                return value.Target() ? WriteObject(*value.Target(), value.Type().Class()) : Document();
            case ValueKind::Weak: break;
        }
        return {};
    }

private:
    static Document WriteInteger(ConstValueView value) {
        return value.Type().isSigned ? Document::Integer(value.GetInteger()) : Document::Unsigned(value.GetInteger());
    }

    static Document WriteFloat(ConstValueView value) {
        // The size tells which type the memory holds; reading a float's four bytes as a double
        // would run past its end.
        return value.Type().size == sizeof(float) ? Document::Float(value.As<float>())
                                                  : Document::Double(value.As<double>());
    }

    Document WriteRecord(ConstValueView record) {
        const TypeInfo::TextForm* form = record.Type().Class().GetTextForm();
        // A type with a text form becomes a single text and its fields are not visited. This also
        // lets such a record serve as a plain key in WriteMap.
        if (!form) return WriteFields(record, Document::EmptyMap());
        std::string text;
        form->print(record.Address(), text);
        return Document::Text(std::move(text));
    }

    Document WriteFields(ConstValueView record, Document map) {
        const TypeInfo& type = record.Type().Class();
        if (!type.IsReflected()) throw InvalidOperationException(Format("{} has no REFLECT block", type.Name()));
        // Must come before the loop, as the hook may move values into the fields that the loop
        // then reads.
        type.NotifyBeforeFieldsRead(record.Address());
        for (const FieldInfo& field : type.Fields()) {
            if (!field.isSaved) continue;
            Document entry = Write(field.In(record.Address()));
            // Only fields are dropped for being null. WriteElements and WriteMap keep their nulls,
            // so under Omit a list of one empty reference is still [null] and positions do not
            // shift.
            if (!entry.IsNull() || nulls == JsonNulls::Write) map.Append(std::string(field.name), std::move(entry));
        }
        return map;
    }

    Document WriteElements(ConstValueView collection) {
        Document list = Document::EmptyList();
        for (int i = 0; i < collection.Count(); ++i) {
            list.Add(Write(collection.Kind() == ValueKind::Set ? collection.KeyAt(i) : collection.At(i)));
        }
        return list;
    }

    // Keys that are no scalars make it a list of {key, value}.
    Document WriteMap(ConstValueView map) {
        // All keys are written before the first entry, because a single key that is no scalar
        // changes the shape of the whole result. With no keys at all the test holds, and the
        // result is an empty map.
        std::vector<Document> keys;
        for (int i = 0; i < map.Count(); ++i) keys.push_back(Write(map.KeyAt(i)));
        const bool hasScalarKeys = std::ranges::all_of(keys, &Document::IsScalar);
        Document result = hasScalarKeys ? Document::EmptyMap() : Document::EmptyList();
        for (int i = 0; i < map.Count(); ++i) {
            if (hasScalarKeys) {
                // Keys of a JSON object are text, so an integer key 3 comes out as "3".
                result.Append(keys[i].AsText(), Write(map.At(i)));
            } else {
                Document& pair = result.Add({});
                pair.Append("key", keys[i]);
                pair.Append("value", Write(map.At(i)));
            }
        }
        return result;
    }

    Document WriteObject(const Object& object, const TypeInfo& declared) {
        // Comes before the depth check and the fields, so an asset is never opened and a cycle
        // that passes through one ends here.
        std::string address = GetAssetResolver().AddressOf(object);
        if (!address.empty()) return Document::Text(std::move(address));

        const TypeInfo& type = TypeOf(object);
        // Visited objects are not remembered, so a cycle is noticed only by its depth: 60 objects
        // may be open at once and the next one throws. An object with two owners is written out in
        // full under both.
        if (objectDepth >= MAX_OBJECT_DEPTH) {
            throw InvalidOperationException(Format("A {} owns itself or lies too deep for JSON", type.Name()));
        }
        Document map = Document::EmptyMap();
        // Added before the fields, so that it is the first key of the map.
        if (&type != &declared) map.Append("class", Document::Text(type.Name()));
        ++objectDepth;
        // Goes to WriteFields and not WriteRecord, so an owned object is a map with room for the
        // class key even if its type has a text form.
        map = WriteFields(object, std::move(map));
        --objectDepth;
        return map;
    }

    JsonNulls nulls;
    size_t objectDepth = 0;
};

}  // namespace

std::string WriteJson(const Document& document, JsonStyle style) {
    JsonPrinter printer(style);
    printer.Print(document, 0);
    // The text is a member of the printer and not a local variable, so without the move it would
    // be copied.
    return std::move(printer.text);
}

Document ToDocument(ConstValueView value, JsonNulls nulls) { return DocumentWriter(nulls).Write(value); }

std::string ToJson(ConstValueView value, JsonStyle style, JsonNulls nulls) {
    return WriteJson(ToDocument(value, nulls), style);
}

void FromJsonOverwrite(std::string_view json, ValueView target) {
    ReadContext context(ReadContext::Origin::Stored);
    // The whole text is parsed before ReadInto starts, so malformed JSON throws while the target
    // is still untouched.
    ReadInto(ParseJson(json), target, context);
}

}  // namespace engine
