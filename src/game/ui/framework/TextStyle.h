#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// How one kind of text looks in every language.
class TextStyle : public Asset {
public:
    std::string ApplyStyleToString(std::string_view text, bool staticFont = false, bool includeFontTag = true);
};

}  // namespace MirelightTechnology
