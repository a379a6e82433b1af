#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

// A talent branch's icon, drawn with the font icon named after the branch.
class TalentIcon : public UIBehaviour {
public:
    // An inactive branch uses the icon named with "-inactive".
    void Draw(const std::string& talentId, bool isActive);

private:
    REFLECTED(TalentIcon);

    Weak<TextLabel> label;
};

// A font icon followed by a value.
class TalentElement : public UIBehaviour {
public:
    // A value below 0 shows the icon alone.
    void Draw(const std::string& fontIcon, int value);

private:
    REFLECTED(TalentElement);

    Weak<TextLabel> talentValue;
};

}  // namespace hollowmere
