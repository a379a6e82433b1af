/*
 * Draws single lines of tooltip text and the separators between them. Redraw sets the text,
 * alignment and style, and then fits the layout width to the result, so that short lines stay
 * narrow and long ones wrap. NarrowTo and WidenTo can adjust that width afterwards, and the next
 * Redraw sets it afresh.
 */
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"

namespace hollowmere {

REFLECT_ENUM(TooltipTextAlignment);

REFLECT(UITooltipTextWidgetData, MireWidgetDataBase) {
    FIELD(Text);
    FIELD(TextAlignment);
    FIELD(TextStyle);
}

void UITooltipTextWidgetData::Construct(std::string text, TooltipTextAlignment alignment,
                                        Ref<MirelightTechnology::TextStyle> style) {
    Text = std::move(text);
    TextAlignment = alignment;
    TextStyle = std::move(style);
}

REFLECT(UITooltipTextWidget, MireWidgetBase) {
    FIELD(label);
    FIELD(textStyleComponent);
    FIELD(layoutElement);
    FIELD(maxLineWidth);
}

void UITooltipTextWidget::Redraw() {
    MireWidget::Redraw();
    // The label must be set, whereas the style component and the layout element may be absent.
    label->SetText(data->Text);
    const bool justified = data->TextAlignment == TooltipTextAlignment::JustifiedTop;
    label->SetAlignment(justified ? Alignment::TopLeft : Alignment::Center);
    label->SetJustify(justified);
    if (data->TextStyle && textStyleComponent) {
        textStyleComponent->SetTextStyle(data->TextStyle);
        textStyleComponent->ApplyStyle();
    }
    // Comes last, because both the text and the style can change the width that is measured.
    FitWidthToText();
}

void UITooltipTextWidget::FitWidthToText() {
    if (!layoutElement) return;
    const float unwrapped = label->PreferredSize().x;
    // Text 87.3 wide gets 88, and text 400 wide gets 150 and wraps. Rounding up keeps a lost
    // fraction from wrapping the last word.
    layoutElement->SetPreferredWidth(Math::Min(maxLineWidth, Math::Ceil(unwrapped)));
}

// A line whose words will not wrap into that width, such as a one-word header, keeps the width it has.
void UITooltipTextWidget::NarrowTo(float share) {
    if (!layoutElement) return;
    // Measured from the text and not from the width in use, so repeated calls do not shrink the
    // line further each time.
    const float width = Math::Min(maxLineWidth, Math::Ceil(label->PreferredSize().x));
    // With a limit of 150, a share of 0.8 and text 200 wide, the line goes from 150 to 120, if its
    // words fit.
    layoutElement->SetPreferredWidth(NarrowedWidth(*label, width, share));
}

void UITooltipTextWidget::WidenTo(float share) {
    if (!layoutElement) return;
    const float unwrapped = Math::Ceil(label->PreferredSize().x);
    // With a limit of 150 and a share of 1.5 the cap is 225: text 200 wide takes 200, text 400
    // wide takes 225.
    layoutElement->SetPreferredWidth(Math::Min(unwrapped, Math::Floor(maxLineWidth * share)));
}

float UITooltipTextWidget::NarrowedWidth(TextLabel& label, float width, float share) {
    const float narrowed = Math::Floor(width * share);
    return label.KeepsWholeWordsAt(narrowed) ? narrowed : width;
}

void UITooltipTextWidget::TestDraw() { Draw(New<UITooltipTextWidgetData>("some text in widget")); }

REFLECT(UITooltipSeparatorWidgetData, MireWidgetDataBase) {
    FIELD(spaceDown);
    FIELD(spaceUp);
}

// The space below comes first and the space above second.
void UITooltipSeparatorWidgetData::Construct(int down, int up) {
    spaceDown = down;
    spaceUp = up;
}

REFLECT(UITooltipSeparatorWidget, MireWidgetBase) {
    FIELD(up);
    FIELD(down);
}

// Keeps no hold of the record: only the two heights matter.
void UITooltipSeparatorWidget::Draw(Ref<UITooltipSeparatorWidgetData> record) {
    MireWidgetBase::Draw();
    // A null record leaves both heights as they were.
    if (!record) return;
    if (up) up->SetSize(Axis::Vertical, static_cast<float>(record->spaceUp));
    if (down) down->SetSize(Axis::Vertical, static_cast<float>(record->spaceDown));
}

}  // namespace hollowmere
