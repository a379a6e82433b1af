/*
 * Turns a tagged string into a flat list of elements, each pointing by index at a style and, for
 * an icon, at a sprite. The parser walks the bytes once; at each place it either applies a whole
 * tag or adds one character. Open colours and fonts are kept on two stacks, and each change to
 * them appends a new style, so the indices held by earlier elements stay valid. A tag that is
 * refused must leave the parser as it was, because its "<" is then read again as plain text.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/text/Unicode.h"

namespace engine {
namespace {

constexpr size_t MAX_TAG_LENGTH = 256;
constexpr float MAX_SPACE = 10000;
constexpr char32_t OBJECT_CHARACTER = 0xFFFC;

struct Attribute {
    std::string name;
    std::string_view value;
};

// The first attribute of <font="a" material="b"> is the tag's own name and value.
struct Tag {
    std::vector<Attribute> attributes;

    const std::string& Name() const { return attributes.front().name; }

    // Yields the first attribute of that name. A missing attribute and an empty one look alike,
    // and the view points into the parsed text.
    std::string_view Value(std::string_view name) const {
        auto found = std::ranges::find(attributes, name, &Attribute::name);
        return found == attributes.end() ? std::string_view() : found->value;
    }
};

std::string_view TakeUntil(std::string_view& rest, std::string_view stops) {
    std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& rest, char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
}

Attribute TakeAttribute(std::string_view& rest) {
    Attribute attribute{std::string(TakeUntil(rest, "= ")), {}};
    for (char& letter : attribute.name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    if (Skip(rest, '=')) {
        // The text is passed by reference, so the opening quote is gone by the time TakeUntil
        // starts reading. A quoted value may hold blanks; a bare one ends at the first.
        attribute.value = TakeUntil(rest, Skip(rest, '"') ? "\"" : " ");
        Skip(rest, '"');
    }
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return attribute;
}

Tag SplitTag(std::string_view inside) {
    Tag tag;
    // Runs at least once, so that even "<>" has a first attribute for Name to read. Each pass
    // takes at least one character of what is left, which ends the loop.
    do {
        tag.attributes.push_back(TakeAttribute(inside));
    } while (!inside.empty());
    return tag;
}

std::optional<Color> ReadColor(std::string_view text) {
    Color color;
    return Color::TryParse(text, color) ? std::optional(color) : std::nullopt;
}

// Reads "12" and "12px" as 12 and brings 20000 down to 10000. Empty text, "12em" and "inf" give
// none, since the whole text must be one finite number. Negative lengths are kept.
std::optional<float> ReadLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(length)) return {};
    return std::clamp(length, -MAX_SPACE, MAX_SPACE);
}

class MarkupParser {
public:
    // An element uses up at least one byte, so the list can't outgrow this reservation.
    explicit MarkupParser(std::string_view text) : text(text) { markup.elements.reserve(text.size()); }

    Markup Parse(bool readTags) {
        // Style 0 is recorded before any tag is read, so each element has a style to point at and
        // the first is the label's own.
        RecordStyle();
        while (position < text.size()) {
            // Taken before the tag is read, so an icon or gap points at its "<".
            elementStart = position;
            if (readTags && TryReadTag()) continue;
            Add({.character = Unicode::Next(text, position)});
        }
        return std::move(markup);
    }

private:
    bool TryReadTag() {
        if (text[position] != '<') return false;
        const std::string_view ahead = text.substr(position + 1, MAX_TAG_LENGTH);
        // Another "<" before the ">" makes this one plain text: in "a < b <nobr>" the first stays
        // and the second opens the tag. The ">" must lie within the 256 bytes ahead.
        const size_t length = ahead.find_first_of("<>");
        if (length == std::string_view::npos || ahead[length] != '>') return false;
        if (!Apply(SplitTag(ahead.substr(0, length)))) return false;
        // Both brackets are counted in: "<nobr>" has 4 characters inside and moves on by 6.
        position += length + 2;
        return true;
    }

    bool Apply(const Tag& tag) {
        const std::string& name = tag.Name();
        if (name == "color") return OpenColor(tag.Value("color"));
        if (name == "/color") return Close(colors);
        if (name == "font") return OpenFont(tag);
        if (name == "/font") return Close(fonts);
        if (name == "nobr") return ChangeNoBreakDepth(1);
        if (name == "/nobr") return ChangeNoBreakDepth(-1);
        if (name == "sprite") return AddSprite(tag);
        if (name == "space") return AddSpace(tag.Value("space"));
        return false;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ReadColor(value);
        if (!color) return false;
        colors.push_back(*color);
        RecordStyle();
        return true;
    }

    bool OpenFont(const Tag& tag) {
        // An inner font tag takes nothing over from the outer one: without a material of its own
        // it has none.
        fonts.push_back({.font = std::string(tag.Value("font")), .material = std::string(tag.Value("material"))});
        RecordStyle();
        return true;
    }

    template <typename T>
    bool Close(std::vector<T>& openTags) {
        // A closing tag with nothing open still counts as read, so it vanishes instead of being
        // drawn.
        if (openTags.empty()) return true;
        openTags.pop_back();
        RecordStyle();
        return true;
    }

    bool ChangeNoBreakDepth(int step) {
        noBreakDepth = std::max(0, noBreakDepth + step);
        // In "a<nobr>bc</nobr>d" only c is glued. Add sets the flag after storing an element,
        // which leaves b free, and the reset here leaves d free. A surplus closing tag stays at
        // depth 0.
        if (noBreakDepth == 0) isGlued = false;
        return true;
    }

    bool AddSprite(const Tag& tag) {
        const int index = static_cast<int>(markup.sprites.size());
        markup.sprites.push_back(
            {std::string(tag.Value("name")), ReadColor(tag.Value("color")), tag.Value("tint") == "1"});
        Add({.kind = MarkupElement::Kind::Sprite, .character = OBJECT_CHARACTER, .sprite = index});
        return true;
    }

    bool AddSpace(std::string_view value) {
        const std::optional<float> width = ReadLength(value);
        if (width) Add({.kind = MarkupElement::Kind::Space, .character = U' ', .width = *width});
        return width.has_value();
    }

    void Add(MarkupElement element) {
        element.sourceIndex = static_cast<int>(elementStart);
        element.style = static_cast<int>(markup.styles.size()) - 1;
        element.isGluedToPrevious = isGlued;
        markup.elements.push_back(element);
        isGlued = noBreakDepth > 0;
    }

    void RecordStyle() {
        // Entries of the font stack carry no colour, so the colour comes from the other stack
        // alone.
        MarkupStyle style = fonts.empty() ? MarkupStyle() : fonts.back();
        if (!colors.empty()) style.color = colors.back();
        markup.styles.push_back(std::move(style));
    }

    std::string_view text;
    size_t position = 0;
    size_t elementStart = 0;
    Markup markup;
    std::vector<Color> colors;  // colours and fonts nest apart, so their tags may cross
    std::vector<MarkupStyle> fonts;
    int noBreakDepth = 0;
    bool isGlued = false;
};

}  // namespace

Markup ParseMarkup(std::string_view text, bool readTags) { return MarkupParser(text).Parse(readTags); }

bool IsMarkupTagName(std::string_view name) {
    // These are the names that Apply handles; a tag added there belongs here too.
    constexpr std::string_view NAMES[] = {"color", "/color", "font", "/font", "nobr", "/nobr", "sprite", "space"};
    return std::ranges::find(NAMES, name) != std::end(NAMES);
}

}  // namespace engine
