#pragma once

#include "game/localization/MireLocBase.h"

namespace MirelightTechnology {

// Turns "@(GameKeyInteraction)" in a text into the icon of that key.
class LocaleReplacementRuleSet : public BaseReplacementRuleSet {
public:
    std::string Replace(const std::string& input) override;
};

}  // namespace MirelightTechnology
