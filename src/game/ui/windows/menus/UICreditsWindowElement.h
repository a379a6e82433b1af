/*
 * Declares the component behind a credits line, whose three labels are shown in different
 * combinations by its drawing methods.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

// One line of the credits.
class UICreditsWindowElement : public Behaviour {
public:
    void DrawRow(std::string leftText, std::string rightText);
    void DrawCenter(std::string text);
    void DrawCenteredName(std::string text);

private:
    REFLECTED(UICreditsWindowElement);

    static void SetLabel(const Ref<TextLabel>& label, std::string text, bool shown);
    void SetRightLabel(std::string text, bool shown);
    void ApplyCenterStyle(const Ref<TextStyle>& style);

    Weak<TextLabel> leftLabel;
    Weak<TextLabel> rightLabel;
    Weak<TextLabel> centerLabel;
    // Styles the centre label, which headings and names share: DrawCenter puts headerTextStyle
    // into it and DrawCenteredName puts nameTextStyle.
    Weak<TextStyleComponent> centerLabelStyle;
    Ref<TextStyle> headerTextStyle;
    Ref<TextStyle> nameTextStyle;
};

}  // namespace hollowmere
