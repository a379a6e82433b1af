/*
 * Draws a talent's icon with a label beside it, in three variants that differ in when the label
 * shows and in which style. Each variant hides the whole object when there is no talent, and
 * otherwise ends in DrawTalentIcon, which switches the object on again. A reused icon therefore
 * recovers from an earlier Hide.
 */
#include "game/ui/windows/stations/UITalentIcon.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/TalentDef.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {

REFLECT(UITalentIcon, UIBehaviour) {
    FIELD(talentIconImage);
    FIELD(masteryLockLabel);
    FIELD(masteryLockTextStyle);
    FIELD(normalStyle);
    FIELD(lockStyle);
    FIELD(startStyle);
}

void UITalentIcon::Draw(const Ref<TalentDef>& talent, int masteryLock, bool isEnoughMastery, bool isStar) {
    if (!talent) {
        Hide();
        return;
    }
    // The star comes before the mastery test: a star craft with too little mastery still gets
    // startStyle, not lockStyle.
    const Ref<TextStyle> style = isStar ? startStyle : (isEnoughMastery ? normalStyle : lockStyle);
    ShowLabel(Format("{}", masteryLock), style);
    DrawTalentIcon(talent);
}

void UITalentIcon::Draw(const Ref<TalentDef>& talent, int masteryLock, bool isEnoughMastery) {
    if (!talent) {
        Log::Error("UITalentIcon: a talent is required");
        Hide();
        return;
    }
    if (isEnoughMastery) {
        // Only the label goes dark, while the icon is still drawn below. ShowLabel switches the
        // label on again when a later draw needs it.
        if (masteryLockLabel) masteryLockLabel->GetSceneObject()->SetActive(false);
    } else {
        ShowLabel(Format("{}", masteryLock), lockStyle);
    }
    DrawTalentIcon(talent);
}

void UITalentIcon::Draw(const Ref<TalentDef>& talent, const std::string& masteryValue) {
    if (!talent) {
        Hide();
        return;
    }
    ShowLabel(masteryValue, normalStyle);
    DrawTalentIcon(talent);
}

void UITalentIcon::DrawTalentIcon(const Ref<TalentDef>& talent) {
    // The picture is a glyph of an icon font looked up by the talent's id, so it is set as text.
    if (talentIconImage && talent) talentIconImage->SetText(UIExtensions::FontIcon(talent->id));
    GetSceneObject()->SetActive(true);
}

void UITalentIcon::Hide() { GetSceneObject()->SetActive(false); }

void UITalentIcon::ShowLabel(const std::string& text, const Ref<TextStyle>& style) {
    if (!masteryLockLabel) return;
    masteryLockLabel->SetText(text);
    masteryLockLabel->GetSceneObject()->SetActive(true);
    if (masteryLockTextStyle && style) masteryLockTextStyle->SetTextStyle(style);
}

}  // namespace hollowmere
