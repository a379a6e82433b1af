/*
 * Replaces a name such as GameKeyInteraction with the icon of the GameKey member called
 * Interaction, matched by its field name. Input without the prefix comes back unchanged, and an
 * unknown name is logged and becomes an empty string.
 */
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"

#include "game/ui/framework/input/ControllerIconLibrary.h"

namespace MirelightTechnology {

std::string LocaleReplacementRuleSet::Replace(const std::string& input) {
    constexpr std::string_view PREFIX = "GameKey";
    if (!input.starts_with(PREFIX)) return input;

    const std::string name = Strings::RemovePrefix(input, PREFIX);
    const GameKey key = Enumeration::Members<GameKey>().Find(
        [&](GameKey member) { return Enumeration::GetNameOfStaticField<GameKey>(member.value) == name; });
    if (key) return ControllerIconLibrary::GetIconId(key, {}, false);
    Log::Error("#icon# Can't parse LocaleReplacementRuleSet value:[{}]", input);
    return {};
}

}  // namespace MirelightTechnology
