/*
 * Implements a tree of scalars, lists and maps that content is read from and written to. A scalar
 * keeps its spelling, and the `As` methods parse that spelling when asked, whatever kind was
 * noted. Lists and maps share one vector of entries; a map's entries carry their names in `key`
 * and keep their order. A null node turns into a list or map when something is first added. Errors
 * go through `Fail`, which throws with the node's source position and key.
 */
#include "engine/reflect/Document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Format.h"

namespace engine {
namespace {

// Gives a view that stays valid for the rest of the program: the set is never destroyed, and its
// strings do not move when others are added. Nodes can therefore hold a view in place of their own
// copy. The thread's latest name is answered without the lock, which suits one file setting the
// source of many nodes.
std::string_view Intern(std::string_view fileName) {
    thread_local std::string_view latest;
    if (fileName == latest) return latest;

    static std::mutex mutex;
    static auto& names = *new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return latest = *names.emplace(fileName).first;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

// The whole text must be used up, so "12px" gives nothing. `std::from_chars` does not accept a
// leading plus, hence its removal.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    if (text == ".inf") return std::numeric_limits<Real>::infinity();
    if (text == "-.inf") return -std::numeric_limits<Real>::infinity();
    return ParseWhole<Real>(text);
}

// Also takes hexadecimal, and whole numbers that are spelled "3.0" or "1e3".
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    if (text.starts_with("0x")) return ParseWhole<Integer>(text.substr(2), 16);
    if (const auto value = ParseWhole<Integer>(text)) return value;

    // Up to 2^53 a double holds every whole number exactly. The bound also turns away infinity and
    // keeps the cast to `int64_t` in range. "1e3" passes and gives 1000, "3.5" fails the
    // comparison with its truncation, and "-1.0" fails `in_range` for an unsigned type.
    constexpr double LARGEST_EXACT = 1ull << std::numeric_limits<double>::digits;
    const std::optional<double> real = ParseWhole<double>(text);
    if (!real || *real != std::trunc(*real) || std::abs(*real) > LARGEST_EXACT) return std::nullopt;
    const auto whole = static_cast<int64_t>(*real);
    if (!std::in_range<Integer>(whole)) return std::nullopt;
    return static_cast<Integer>(whole);
}

// `std::from_chars` also reads "inf" and "nan"; the finite check keeps such words texts.
bool IsNumberSpelling(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    return value && std::isfinite(*value);
}

// The shortest spelling that reads back exactly. JSON has no number for what is not finite, so that becomes a text.
template <class Real>
Document RealDocument(Real value) {
    if (std::isnan(value)) return Document::Text("NaN");
    if (std::isinf(value)) return Document::Text(value > 0 ? "Infinity" : "-Infinity");
    // Enough room: the shortest exact spelling of a double takes at most 24 characters.
    char digits[32];
    return Document::Scalar({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

}  // namespace

Document Document::Bool(bool value) { return Document(Kind::Bool, value ? "true" : "false"); }

Document Document::Integer(int64_t value) { return Document(Kind::Number, std::to_string(value)); }

Document Document::Unsigned(uint64_t value) { return Document(Kind::Number, std::to_string(value)); }

Document Document::Float(float value) { return RealDocument(value); }

Document Document::Double(double value) { return RealDocument(value); }

Document Document::Text(std::string value) { return Document(Kind::Text, std::move(value)); }

// Works out the kind from the spelling: "12" is a number, "1.2.3" a text and "~" null. "0x10"
// counts as a text here, though `AsInt` still reads it as 16. `Text` makes no such guess, so a
// text "true" stays one.
Document Document::Scalar(std::string spelling) {
    if (IsOneOf(spelling, {"", "~", "null"})) return {};
    if (IsOneOf(spelling, {"true", "false", "True", "False"})) return Document(Kind::Bool, std::move(spelling));
    const Kind kind = IsNumberSpelling(spelling) ? Kind::Number : Kind::Text;
    return Document(kind, std::move(spelling));
}

Document Document::EmptyList() { return Document(Kind::List); }

Document Document::EmptyMap() { return Document(Kind::Map); }

bool Document::AsBool() const {
    if (IsOneOf(text, {"true", "True", "1"})) return true;
    if (IsOneOf(text, {"false", "False", "0"})) return false;
    FailExpecting("true or false");
}

int Document::AsInt() const {
    if (const auto value = ParseInteger<int>(text)) return *value;
    FailExpecting("a whole number");
}

int64_t Document::AsInt64() const {
    if (const auto value = ParseInteger<int64_t>(text)) return *value;
    FailExpecting("a whole number");
}

uint64_t Document::AsUInt64() const {
    if (const auto value = ParseInteger<uint64_t>(text)) return *value;
    FailExpecting("a whole number from 0");
}

// Parsed as a float first, so the value is rounded once and not by way of a double. What that
// refuses goes to `AsDouble`, which throws if it is no number.
float Document::AsFloat() const {
    if (const auto value = ParseReal<float>(text)) return *value;
    return static_cast<float>(AsDouble());
}

double Document::AsDouble() const {
    if (const auto value = ParseReal<double>(text)) return *value;
    FailExpecting("a number");
}

// Only lists and maps are refused; a number or truth value gives its spelling as written.
const std::string& Document::AsText() const {
    if (IsList() || IsMap()) FailExpecting("a text");
    return text;
}

const Document& Document::At(int index) const {
    if (index < 0 || index >= Count()) Fail(Format("expected at least {} entries", index + 1));
    return entries[index];
}

// Searches in order, so the first of several entries with one name wins.
const Document* Document::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto entry = std::ranges::find(entries, name, &Document::key);
    return entry == entries.end() ? nullptr : &*entry;
}

Document* Document::Find(std::string_view name) { return const_cast<Document*>(std::as_const(*this).Find(name)); }

// A missing name, or a node that is no map, gives a shared null node, so lookups can be chained
// without checks.
const Document& Document::operator[](std::string_view name) const {
    static const Document ABSENT;
    const Document* entry = Find(name);
    return entry ? *entry : ABSENT;
}

const Document& Document::Require(std::string_view name) const {
    if (const Document* entry = Find(name)) return *entry;
    Fail(Format("'{}' is missing", name));
}

Document& Document::Add(Document entry) {
    BecomeContainer(Kind::List);
    entry.key = key;  // so that a message about the entry names the list's field
    return entries.emplace_back(std::move(entry));
}

// An existing entry is replaced where it stands, which keeps the map's order.
Document& Document::Set(std::string name, Document entry) {
    Document* existing = Find(name);
    if (!existing) return Append(std::move(name), std::move(entry));
    entry.key = std::move(name);
    return *existing = std::move(entry);
}

// Does not look for an entry of the same name; `Set` is the one that does.
Document& Document::Append(std::string name, Document entry) {
    BecomeContainer(Kind::Map);
    entry.key = std::move(name);
    return entries.emplace_back(std::move(entry));
}

bool Document::Remove(std::string_view name) {
    const Document* entry = Find(name);
    if (entry) entries.erase(entries.begin() + (entry - entries.data()));
    return entry != nullptr;
}

// Only two maps are merged entry by entry. {size: {x: 1, y: 2}} with {size: {y: 5}} gives x 1 and
// y 5, while a list, a scalar or null in the overrides replaces the whole node.
void Document::Merge(const Document& overrides) {
    if (!IsMap() || !overrides.IsMap()) {
        Document replacement = overrides;
        // The node keeps its own name but takes the override's source position, so later messages
        // point to where the value was written.
        replacement.key = std::move(key);
        *this = std::move(replacement);
        return;
    }
    for (const Document& entry : overrides) {
        if (Document* existing = Find(entry.key)) {
            existing->Merge(entry);
        } else {
            entries.push_back(entry);
        }
    }
}

// A node without a line number was made by code, not read from a file.
std::string Document::Where() const { return line > 0 ? Format("{}:{}", file, line) : "<code>"; }

// The name is interned because `file` is only a view and the caller's string may not last.
void Document::SetSource(std::string_view fileName, int lineNumber) {
    file = Intern(fileName);
    line = lineNumber;
}

void Document::SetSource(const Document& other) {
    file = other.file;
    line = other.line;
}

void Document::Fail(std::string_view problem) const {
    throw DocumentException(Format("{}: {}{}{}", Where(), key, key.empty() ? "" : ": ", problem));
}

// Null passes as a map with no entries. The failure is raised on the entry, so it names the
// unknown field and its line.
void Document::AllowOnly(std::initializer_list<std::string_view> names) const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    for (const Document& entry : entries) {
        if (!IsOneOf(entry.key, names)) entry.Fail("there is no such field");
    }
}

// Comparing entries does not compare their keys, so a map checks those separately, in order: the
// same fields in another order are not equal. Source positions do not count, but spelling does, so
// 1 and 1.0 differ.
bool Document::operator==(const Document& other) const {
    if (kind != other.kind || text != other.text || entries != other.entries) return false;
    return !IsMap() || std::ranges::equal(entries, other.entries, {}, &Document::key, &Document::key);
}

// Only null changes its kind; adding to a scalar or to the other sort of container throws.
void Document::BecomeContainer(Kind wanted) {
    if (IsNull()) kind = wanted;
    if (kind != wanted) FailExpecting(wanted == Kind::List ? "a list" : "a map");
}

void Document::FailExpecting(std::string_view expected) const {
    const std::string found = IsScalar() ? Format("'{}'", text) : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(Format("expected {}, found {}", expected, found));
}

}  // namespace engine
