#pragma once

#include "game/Prelude.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere::TooltipLines {

using Records = UITooltip::Records;
// One of the bubble's text styles.
using StyleField = Ref<TextStyle> UITooltip::*;

// None while the interface has no tooltip.
Ref<TextStyle> Style(StyleField field);
// The text in the style's markup, for use inside a line of another style.
std::string Styled(StyleField field, std::string_view text);
std::string Icon(std::string_view name);
std::string NoBreak(std::string_view text);
std::string L(std::string_view id);
// Whether the text of an id exists: a lookup that gives the id back found nothing.
bool HasText(std::string_view id);

void AddLine(Records& records, std::string text, StyleField field);
void AddHeader(Records& records, std::string text);
void AddSeparator(Records& records);
bool EndsWithSeparator(const Records& records);
// Before a group of lines: unless the list is empty or already ends with a separator.
void AddSeparatorBeforeGroup(Records& records);
void AddSeparatorUnlessEndsWithOne(Records& records);

// "Crafted at: " and the names of the stations.
std::string CraftedAtText(const List<std::string>& stationIds);
// That text as a line of its own, after a separator.
void AddCraftedAtLine(Records& records, const List<std::string>& stationIds);

}  // namespace hollowmere::TooltipLines
