/*
 * Builds the rows of a tooltip as records, text lines and separators, appended to a list the
 * caller owns. Styles are named by pointers to members of UITooltip and read from its current
 * instance, so the same helpers serve each style.
 */
#include "game/ui/tooltips/TooltipLines.h"

#include "engine/core/text/Strings.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"

namespace hollowmere::TooltipLines {

Ref<TextStyle> Style(StyleField field) {
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    return tooltip ? (*tooltip).*field : nullptr;
}

std::string Styled(StyleField field, std::string_view text) {
    const Ref<TextStyle> style = Style(field);
    // Without a tooltip or a style the text comes back unchanged.
    return style ? style->ApplyStyleToString(text) : std::string(text);
}

std::string Icon(std::string_view name) { return UIExtensions::FontIcon(name); }

std::string NoBreak(std::string_view text) { return UIExtensions::NOBR(text); }

std::string L(std::string_view id) { return MireLocBase::L(id); }

bool HasText(std::string_view id) { return MireLocBase::L(id) != id; }

void AddLine(Records& records, std::string text, StyleField field) {
    records.Add(New<UITooltipTextWidgetData>(std::move(text), TooltipTextAlignment::Center, Style(field)));
}

void AddHeader(Records& records, std::string text) { AddLine(records, std::move(text), &UITooltip::headerTextStyle); }

void AddSeparator(Records& records) { records.Add(New<UITooltipSeparatorWidgetData>()); }

bool EndsWithSeparator(const Records& records) {
    // The empty test must come first, as an empty list has no last record.
    return !records.IsEmpty() && Is<UITooltipSeparatorWidgetData>(records.Last());
}

void AddSeparatorBeforeGroup(Records& records) {
    // An empty list stays empty here, whereas AddSeparatorUnlessEndsWithOne would put a separator
    // at its top.
    if (!records.IsEmpty()) AddSeparatorUnlessEndsWithOne(records);
}

void AddSeparatorUnlessEndsWithOne(Records& records) {
    if (!EndsWithSeparator(records)) AddSeparator(records);
}

std::string CraftedAtText(const List<std::string>& stationIds) {
    List<std::string> names;
    for (const std::string& station : stationIds) names.Add(L(station));
    // Only the label gets the style's markup; the names take the style of the line around them.
    // Two stations read as the label, then "A, B".
    return Styled(&UITooltip::selectedSmallDescriptionTextStyle, L("ui_crafted_at") + ": ") +
           Strings::Join(", ", names);
}

void AddCraftedAtLine(Records& records, const List<std::string>& stationIds) {
    AddSeparatorUnlessEndsWithOne(records);
    AddLine(records, CraftedAtText(stationIds), &UITooltip::smallDescriptionTextStyle);
}

}  // namespace hollowmere::TooltipLines
