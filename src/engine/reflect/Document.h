#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

// A document is malformed or does not fit what it is read into. The text starts with "file:line: ".
class DocumentException : public Exception {
public:
    using Exception::Exception;
    // A reader's fault at a line of its text; `problem` is the text without the place.
    DocumentException(std::string message, int line, std::string problem)
        : Exception(std::move(message)), line(line), problem(std::move(problem)) {}

    // 0 when the fault has no line of its own.
    int Line() const { return line; }
    const std::string& Problem() const { return problem; }

private:
    int line = 0;
    std::string problem;
};

// One node of a tree read from YAML or JSON, or built to be written. Maps keep their keys in order. A scalar keeps
// the text it was written with, so large integers stay exact and `007` can still be read as a text.
class Document {
public:
    enum class Kind : uint8_t { Null, Bool, Number, Text, List, Map };

    Document() = default;
    static Document Bool(bool value);
    static Document Integer(int64_t value);
    static Document Unsigned(uint64_t value);
    static Document Float(float value);
    static Document Double(double value);
    static Document Text(std::string value);
    // Takes the kind from the spelling, as for an unquoted YAML scalar: `5`, `true`, `null` or a text.
    static Document Scalar(std::string spelling);
    static Document EmptyList();
    static Document EmptyMap();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsScalar() const { return IsBool() || IsNumber() || IsText(); }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // These throw DocumentException when the node is something else.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;  // any scalar; null is the empty text

    // The entries of a list or a map. Those of a map know their key.
    int Count() const { return static_cast<int>(entries.size()); }
    const Document& At(int index) const;
    const std::string& Key() const { return key; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const Document* Find(std::string_view name) const;
    Document* Find(std::string_view name);
    const Document& operator[](std::string_view name) const;  // a null node for an absent key
    const Document& Require(std::string_view name) const;     // throws for an absent key

    // A null node becomes a list or a map as needed. Each returns the stored entry.
    Document& Add(Document entry);
    Document& Set(std::string name, Document entry);
    Document& Append(std::string name, Document entry);  // Set for a key that is known to be new
    bool Remove(std::string_view name);

    // Lays another document over this one: maps merge key by key, anything else is replaced.
    void Merge(const Document& overrides);

    std::string_view File() const { return file; }
    int Line() const { return line; }
    std::string Where() const;  // "file:line"
    void SetSource(std::string_view fileName, int lineNumber);
    void SetSource(const Document& other);

    // Throws DocumentException with this node's file, line and key before the problem.
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;  // "expected a list, found ..."
    // For maps that are read by hand: fails on the first key that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    // Compares values and keys, not where they came from.
    bool operator==(const Document& other) const;

private:
    explicit Document(Kind kind, std::string text = {}) : kind(kind), text(std::move(text)) {}

    void BecomeContainer(Kind wanted);

    Kind kind = Kind::Null;
    int line = 0;           // from 1; 0 for a node made in code
    std::string_view file;  // interned for the life of the process
    std::string key;
    std::string text;
    std::vector<Document> entries;
};

}  // namespace engine
