#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Markup that a text opens and never closes: a nested text "#(" or a key "@(" without its ")", a sprite "(*"
// without its "*)", a highlight "[" without its "]", or a tag "<name" without its ">". Drawn as it stands, each
// would show its raw signs, so it is taken out: an id's marker goes with the id it names, a highlight's bracket
// alone, so that its words stay.
class UnclosedMarkup {
public:
    struct Mended {
        std::string text;
        List<std::string> openers;  // each unclosed marker's opening signs, in order
    };

    static Mended Mend(std::string_view text);
};

}  // namespace MirelightTechnology
