/*
 * Builds label text for talent icons, from a branch id and its active flag or from a ready icon
 * string and a number, and does nothing without a label.
 */
#include "game/progression/screens/TalentIcon.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {

REFLECT(TalentIcon, UIBehaviour) { FIELD(label); }

REFLECT(TalentElement, UIBehaviour) { FIELD(talentValue); }

void TalentIcon::Draw(const std::string& talentId, bool isActive) {
    if (label) label->SetText(UIExtensions::FontIcon(isActive ? talentId : talentId + "-inactive"));
}

void TalentElement::Draw(const std::string& fontIcon, int value) {
    // A value of 0 is still printed. The icon string is used as it is, with no FontIcon call here.
    if (talentValue) talentValue->SetText(value < 0 ? fontIcon : fontIcon + Format("{0}", value));
}

}  // namespace hollowmere
