/*
 * Holds bodies for two TextStyle methods that only run PENDING(); the string one returns an empty
 * text whatever it is given.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/framework/TextStyle.h"

namespace MirelightTechnology {

std::string TextStyle::ApplyStyleToString(std::string_view, bool, bool) {
    PENDING();
    return {};
}

REFLECT(TextStyle, Asset) {}

void TextStyle::ApplyStyle(const Ref<TextLabel>&, bool, std::optional<Color>, std::optional<Color>,
                           std::optional<Color>) {
    PENDING();
}

}  // namespace MirelightTechnology
