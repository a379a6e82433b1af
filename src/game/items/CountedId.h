#pragma once

#include "game/Prelude.h"

namespace engine {
class Document;
}

namespace hollowmere {

// The way content writes an amount of something: `plank=2`, or just `plank` for one.
struct CountedId {
    std::string id;
    std::string amount;

    static CountedId Parse(const Document& node);
    // Fails the node when the amount is no whole number.
    int WholeAmount(const Document& node) const;
};

}  // namespace hollowmere
