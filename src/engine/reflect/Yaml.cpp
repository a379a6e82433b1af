/*
 * Turns YAML text into a tree of Documents by pulling libyaml's events one at a time. The parser's
 * methods share the current event: BeginNode makes a node from it, the caller puts that node into
 * its parent, and CompleteNode then reads the entries in place and leaves the event on the node's
 * last one. Finished nodes with an anchor are remembered, and an alias gives back what was
 * remembered. Merge keys are resolved as soon as their map has been read.
 */
#include "engine/reflect/Yaml.h"

#include <yaml.h>

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Format.h"

namespace engine {
namespace {

// Bounds the recursion of CompleteNode and CountAliased. Each starts at depth 0, so depth 200
// still passes and 201 fails.
constexpr int MAX_DEPTH = 200;
constexpr int MAX_ALIASED_NODES = 1'000'000;  // a few lines of nested aliases could otherwise fill the memory
constexpr std::string_view MERGE_KEY = "<<";

// libyaml gives null for a node without an anchor. It becomes an empty string here, as a
// std::string cannot be made from null.
std::string TextOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

class YamlParser {
public:
    YamlParser(std::string_view text, std::string_view fileName) : fileName(fileName) {
        yaml_parser_initialize(&parser);
        // An empty view may hold a null pointer, which libyaml does not accept as input.
        const char* start = text.empty() ? "" : text.data();
        // libyaml keeps this pointer and copies nothing, so the text has to outlive the parser.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const yaml_char_t*>(start), text.size());
    }
    // A copy would free the same libyaml buffers a second time.
    YamlParser(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Document Parse() {
        Expect(YAML_STREAM_START_EVENT);
        // Text that is empty or has nothing but comments ends here and gives a default Document.
        if (Advance() == YAML_STREAM_END_EVENT) return Located({});
        Advance();
        Document root = BeginNode();
        CompleteNode(root, 0);
        Expect(YAML_DOCUMENT_END_EVENT);
        // A second document after a `---` arrives in place of the stream's end and fails here.
        Expect(YAML_STREAM_END_EVENT);
        return root;
    }

private:
    yaml_event_type_t Advance() {
        // Frees the strings of the previous event, so whatever is needed from it must be copied
        // before advancing.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            Fail(parser.problem_mark, parser.problem ? parser.problem : "unreadable YAML");
        }
        return event.type;
    }

    void Expect(yaml_event_type_t type) {
        if (Advance() != type) Fail(event.start_mark, "a file holds one YAML document");
    }

    [[noreturn]] void Fail(yaml_mark_t mark, std::string_view problem) const {
        throw DocumentException(Format("{}:{}: {}", fileName, mark.line + 1, problem));
    }

    Document Located(Document node) const {
        node.SetSource(fileName, static_cast<int>(event.start_mark.line) + 1);
        return node;
    }

    std::string ScalarText() const {
        return {reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length};
    }

    // The node that the current event starts. A list or a map gets its entries once it is in its place.
    Document BeginNode() {
        switch (event.type) {
            case YAML_ALIAS_EVENT: return ExpandAlias();
            case YAML_SEQUENCE_START_EVENT: return Located(Document::EmptyList());
            case YAML_MAPPING_START_EVENT: return Located(Document::EmptyMap());
            default: break;
        }
        // A bare 12 goes to Scalar, while a quoted "12" or a block text goes to Text. A key with
        // nothing after it arrives as an empty plain scalar.
        const bool isPlain = event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        return Located(isPlain ? Document::Scalar(ScalarText()) : Document::Text(ScalarText()));
    }

    void CompleteNode(Document& node, int depth) {
        if (depth > MAX_DEPTH) node.Fail("nested too deeply");
        std::string anchor;
        if (event.type == YAML_SCALAR_EVENT) {
            anchor = TextOf(event.data.scalar.anchor);
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            // Copied before the loop advances, which frees the event that holds it.
            anchor = TextOf(event.data.sequence_start.anchor);
            while (Advance() != YAML_SEQUENCE_END_EVENT) CompleteNode(node.Add(BeginNode()), depth + 1);
        } else if (event.type == YAML_MAPPING_START_EVENT) {
            anchor = TextOf(event.data.mapping_start.anchor);
            ParseEntries(node, depth);
        }
        // Stored only once the node is complete, merges included. An alias inside the node
        // therefore cannot refer to the node itself, and a name used again stands for the later
        // node from then on.
        if (!anchor.empty()) anchors[anchor] = node;
    }

    void ParseEntries(Document& map, int depth) {
        std::unordered_set<std::string> keys;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            if (event.type != YAML_SCALAR_EVENT) Fail(event.start_mark, "a key must be a plain value");
            const std::string key = ScalarText();
            // Taken before advancing, since Located reads the line of the current event.
            const Document keyPlace = Located({});
            Advance();
            Document& entry = map.Append(key, BeginNode());
            // Errors about an entry then point at its key, not at its value or at the place where
            // an aliased value was written.
            entry.SetSource(keyPlace);
            if (!keys.insert(key).second) entry.Fail("this key is given twice");
            CompleteNode(entry, depth + 1);
        }
        // Merged after the last entry is read, so that the map's own keys win even when they stand
        // below the `<<`.
        if (map.Contains(MERGE_KEY)) ApplyMergeKey(map);
    }

    static void ApplyMergeKey(Document& map) {
        const Document sources = map[MERGE_KEY];
        map.Remove(MERGE_KEY);
        if (!sources.IsList()) return AddAbsentEntries(map, sources);
        // Earlier sources win: with `<<: [*a, *b]` and an x in both, the x of a is kept.
        for (const Document& source : sources) AddAbsentEntries(map, source);
    }

    static void AddAbsentEntries(Document& map, const Document& source) {
        if (!source.IsMap()) source.FailExpecting("a map");
        for (const Document& entry : source) {
            // {x: 1, <<: {x: 2, y: 3}} becomes {x: 1, y: 3}.
            if (!map.Contains(entry.Key())) map.Append(entry.Key(), entry);
        }
    }

    Document ExpandAlias() {
        const std::string name = TextOf(event.data.alias.anchor);
        const auto anchor = anchors.find(name);
        if (anchor == anchors.end()) Fail(event.start_mark, Format("there is no anchor '{}'", name));
        // Counted before the copy is made, so an expansion that is too large fails without filling
        // the memory.
        CountAliased(anchor->second, 0);
        return anchor->second;
    }

    // An anchored list of ten scalars costs 11 for each alias to it. A list of ten such aliases
    // costs 110 while it is read, and 111 more whenever it is aliased itself.
    void CountAliased(const Document& node, int depth) {
        if (++aliasedNodes > MAX_ALIASED_NODES || depth > MAX_DEPTH) Fail(event.start_mark, "aliases expand too far");
        for (const Document& entry : node) CountAliased(entry, depth + 1);
    }

    std::string_view fileName;
    yaml_parser_t parser{};
    // Zeroed, so that the first Advance can delete it before anything was parsed.
    yaml_event_t event{};
    std::unordered_map<std::string, Document> anchors;
    int aliasedNodes = 0;
};

}  // namespace

Document ParseYaml(std::string_view text, std::string_view fileName) { return YamlParser(text, fileName).Parse(); }

Document LoadYamlFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException(Format("Cannot open {}", path));
    std::ostringstream text;
    // An empty file adds nothing and leaves the text empty, which parses to a default Document.
    text << file.rdbuf();
    return ParseYaml(text.view(), path);
}

}  // namespace engine
