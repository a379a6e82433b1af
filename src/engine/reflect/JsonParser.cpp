/*
 * Builds a Document from JSON text out of the events of nlohmann's SAX parser, without making a
 * tree of that library's own. Each value goes through Store, which attaches it to the innermost
 * open container or makes it the root; Open and Close keep the stack of containers. The iterators
 * handed to the parser report their position back to the builder, which is how nodes and errors
 * get their line numbers.
 */
#include <nlohmann/json.hpp>

#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/reflect/Json.h"

namespace engine {
namespace {

// Bounds the recursion of code that walks the finished tree, such as JsonPrinter.
constexpr size_t MAX_DEPTH = 200;

// Tells how far the parser has read, which its events do not.
struct TrackingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *position; }
    // Records the character just consumed, not the one after it. A number ends only once the
    // parser has read one character further, and if that is a newline, Line does not count it yet.
    TrackingIterator& operator++() {
        *lastRead = position++;
        return *this;
    }
    bool operator==(const TrackingIterator& other) const { return position == other.position; }

    const char* position;
    // Points at the builder's own field, so that all copies the parser makes of the iterator
    // report to one place.
    const char** lastRead;
};

class DocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    DocumentBuilder(std::string_view text, std::string_view fileName)
        : text(text), fileName(fileName), lastRead(text.data()), linesCountedTo(text.data()) {}

    Document Parse() {
        // The result needs no check, since parse_error throws. Text left over after the first
        // value is an error too.
        nlohmann::json::sax_parse(TrackingIterator{text.data(), &lastRead},
                                  TrackingIterator{text.data() + text.size(), &lastRead}, this);
        return std::move(root);
    }

    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(Document::Bool(value)); }
    bool number_integer(int64_t value) override { return Place(Document::Integer(value)); }
    bool number_unsigned(uint64_t value) override { return Place(Document::Unsigned(value)); }
    // Keeps the spelling and not the double, which could lose digits. Integers too big for 64 bits
    // also arrive here.
    bool number_float(double, const std::string& spelling) override { return Place(Document::Scalar(spelling)); }
    bool string(std::string& value) override { return Place(Document::Text(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Document::EmptyMap()); }
    bool start_array(size_t) override { return Open(Document::EmptyList()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        nextKey = name;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's message starts with its error id and position, up to the first ": ". That
        // part is cut, as Fail puts the file and line in front.
        const size_t prefixEnd = message.find(": ");
        Fail(prefixEnd == std::string_view::npos ? message : message.substr(prefixEnd + 2));
    }

private:
    struct Container {
        // Points into the parent's entries. It stays valid because the parent gets no further
        // entry until this container is closed.
        Document* node;
        std::unordered_map<std::string, int> indexOfKey;
    };

    int Line() {
        // Counts only what was read since the last call, so a long text is not scanned again for
        // every node.
        line += static_cast<int>(std::count(linesCountedTo, lastRead, '\n'));
        linesCountedTo = lastRead;
        return line;
    }

    [[noreturn]] void Fail(std::string_view problem) {
        const int at = Line();
        throw DocumentException(Format("{}:{}: {}", fileName, at, problem), at, std::string(problem));
    }

    // Of two entries with one key, the later counts.
    Document& Store(Document node) {
        node.SetSource(fileName, Line());
        if (containers.empty()) return root = std::move(node);
        Document& parent = *containers.back().node;
        if (parent.IsList()) return parent.Add(std::move(node));
        // In {"a":1,"b":2,"a":3} the second "a" finds index 0, so entry 0 is replaced and the
        // result is a:3, b:2.
        const auto [known, isNew] = containers.back().indexOfKey.emplace(nextKey, parent.Count());
        if (isNew) return parent.Append(nextKey, std::move(node));
        // An entry carries its own key, so the replacement gets one by being appended to a
        // temporary map first.
        Document keyed;
        return parent.begin()[known->second] = std::move(keyed.Append(nextKey, std::move(node)));
    }

    bool Place(Document node) {
        Store(std::move(node));
        return true;
    }

    bool Open(Document container) {
        if (containers.size() >= MAX_DEPTH) Fail("nested too deeply");
        // Stored on opening, before its contents arrive: the node gets the line of its bracket,
        // and nextKey is used before the keys inside overwrite it.
        containers.push_back({&Store(std::move(container))});
        return true;
    }

    bool Close() {
        containers.pop_back();
        return true;
    }

    std::string_view text;
    std::string_view fileName;
    const char* lastRead;
    const char* linesCountedTo;
    int line = 1;
    Document root;
    std::vector<Container> containers;
    std::string nextKey;
};

}  // namespace

Document ParseJson(std::string_view text, std::string_view fileName) { return DocumentBuilder(text, fileName).Parse(); }

}  // namespace engine
