/*
 * Turns identities into text and back, and registers that text form for reflection.
 */
#include "game/foundation/SGuid.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(SGuid) {
    FIELD(id);
    TEXT_FORM(Parse, ToString);
}

SGuid::SGuid(std::string_view text) : id(Guid::Parse(text)) {}

SGuid SGuid::NewGuid() { return SGuid(Guid::NewGuid()); }

SGuid SGuid::ParseOrEmpty(std::string_view text) {
    if (text.empty()) return {};
    // Only a malformed text becomes the empty identity; other exceptions still reach the caller.
    try {
        return SGuid(text);
    } catch (const FormatException&) {
        return {};
    }
}

std::string SGuid::Id() const { return id.ToString(); }

// Parsing comes before the assignment, so a text that throws leaves the old identity in place.
void SGuid::SetId(std::string_view text) { id = Guid::Parse(text); }

}  // namespace hollowmere
