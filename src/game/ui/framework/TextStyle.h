#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {

// How one kind of text looks in every language.
class TextStyle : public Asset {
public:
    void ApplyStyle(const Ref<TextLabel>& label, bool staticFont = false, std::optional<Color> overrideColor = {},
                    std::optional<Color> overrideOutlineColor = {},
                    std::optional<Color> overrideSecondOutlineColor = {});
    std::string ApplyStyleToString(std::string_view text, bool staticFont = false, bool includeFontTag = true);
};

}  // namespace MirelightTechnology
