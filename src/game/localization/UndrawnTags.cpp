#include "game/localization/UndrawnTags.h"

#include "engine/ui/text/Markup.h"

namespace MirelightTechnology {
namespace {

// The tag's name ends where its first value or attribute begins: "<color=#fff>" is a "color".
std::string_view NameOf(std::string_view inside) { return inside.substr(0, inside.find_first_of(" =")); }

// The length of the whole tag that starts the text, or zero when none does.
size_t TagLengthAt(std::string_view rest) {
    if (rest.size() < 3 || rest[0] != '<') return 0;
    const size_t end = rest.find_first_of("<>", 1);
    if (end == std::string_view::npos || rest[end] != '>' || end == 1) return 0;
    return end + 1;
}

}  // namespace

UndrawnTags::Stripped UndrawnTags::Strip(std::string_view text) {
    Stripped stripped;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = TagLengthAt(text.substr(at));
        const std::string_view tag = text.substr(at, length);
        if (length == 0 || IsMarkupTagName(NameOf(tag.substr(1, length - 2)))) {
            stripped.text += length == 0 ? std::string(1, text[at]) : std::string(tag);
            at += std::max<size_t>(length, 1);
            continue;
        }
        stripped.tags.Add(std::string(tag));
        at += length;
    }
    return stripped;
}

}  // namespace MirelightTechnology
