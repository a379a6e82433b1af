#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Whole tags that the text drawing does not read, such as "<b>" or "<size=40>": drawn as they stand, each would show
// its raw signs, so it is taken out and its words stay.
class UndrawnTags {
public:
    struct Stripped {
        std::string text;
        List<std::string> tags;  // each tag taken out, as it was written, in order
    };

    static Stripped Strip(std::string_view text);
};

}  // namespace MirelightTechnology
