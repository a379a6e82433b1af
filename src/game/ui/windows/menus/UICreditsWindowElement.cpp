/*
 * Draws one credits line as a left and right pair, a centred name or a centred heading. Each
 * drawing method sets the labels it uses and hides the others, so a line can be drawn again in
 * another form. Labels that aren't wired are skipped, and without a centre label the left one
 * takes its text.
 */
#include "game/ui/windows/menus/UICreditsWindowElement.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/TextStyleComponent.h"

namespace hollowmere {

REFLECT(UICreditsWindowElement, Behaviour) {
    FIELD(leftLabel);
    FIELD(rightLabel);
    FIELD(centerLabel);
    FIELD(centerLabelStyle);
    FIELD(headerTextStyle);
    FIELD(nameTextStyle);
}

void UICreditsWindowElement::SetLabel(const Ref<TextLabel>& label, std::string text, bool shown) {
    if (!label) return;
    label->SetText(std::move(text));
    label->GetSceneObject()->SetActive(shown);
}

// The right label sits in a holder of its own, which shows and hides with it.
void UICreditsWindowElement::SetRightLabel(std::string text, bool shown) {
    if (!rightLabel) return;
    rightLabel->SetText(std::move(text));
    const Ref<Transform> holder = rightLabel->GetTransform()->Parent();
    // A label that sits directly under this element is switched by itself; switching its parent
    // would hide the whole line.
    const Ref<SceneObject> shownPart =
        holder && holder != GetTransform() ? holder->GetSceneObject() : rightLabel->GetSceneObject();
    shownPart->SetActive(shown);
}

void UICreditsWindowElement::ApplyCenterStyle(const Ref<TextStyle>& style) {
    if (centerLabelStyle && style) centerLabelStyle->SetTextStyle(style);
}

void UICreditsWindowElement::DrawRow(std::string leftText, std::string rightText) {
    if (rightText.empty() && centerLabel) {
        DrawCenteredName(std::move(leftText));
        return;
    }
    SetLabel(leftLabel, std::move(leftText), true);
    // Read before the move, which leaves rightText in an unspecified state.
    const bool hasRight = !rightText.empty();
    SetRightLabel(std::move(rightText), hasRight);
    SetLabel(centerLabel, {}, false);
}

void UICreditsWindowElement::DrawCenteredName(std::string text) {
    SetLabel(leftLabel, {}, false);
    SetRightLabel({}, false);
    ApplyCenterStyle(nameTextStyle);
    SetLabel(centerLabel, std::move(text), true);
}

void UICreditsWindowElement::DrawCenter(std::string text) {
    const Ref<TextLabel> used = centerLabel ? Ref<TextLabel>(centerLabel) : Ref<TextLabel>(leftLabel);
    // The left label is hidden before the chosen one is shown. Where both are the same label, the
    // later call wins and the heading is visible.
    SetLabel(leftLabel, {}, false);
    SetRightLabel({}, false);
    if (centerLabel) {
        ApplyCenterStyle(headerTextStyle);
    }
    SetLabel(used, std::move(text), true);
}

}  // namespace hollowmere
