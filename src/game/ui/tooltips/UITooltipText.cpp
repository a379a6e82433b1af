/*
 * Turns a plain text, with or without a separate header, into the widget records of a simple
 * tooltip and passes them on to be shown. When no header is given, one is looked for in the text,
 * in front of its first blank line. Styles are read from the shared instance, so without it the
 * records carry null styles and the text stays as written.
 */
#include "engine/core/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"

namespace hollowmere {

void UITooltip::ShowSimpleInfo(const Ref<Component>& element, std::string text, Vector2 appearOffset,
                               std::string header) {
    Records records = BuildSimpleTooltipWidgets(text, header);
    if (records.IsEmpty()) return;
    ShowRecordsAt(std::move(records), element ? RectTransform::Of(element) : nullptr, appearOffset);
}

UITooltip::Records UITooltip::BuildSimpleTooltipWidgets(const std::string& text, const std::string& header) {
    std::string shownHeader = header;
    std::string body = text;
    // A header passed in wins, and the text then stays whole, blank lines included.
    if (shownHeader.empty()) TrySplitHeaderAndBody(text, shownHeader, body);

    Records records;
    const Ref<TextStyle> headerStyle = instance ? instance->headerTextStyle : nullptr;
    const Ref<TextStyle> bodyStyle = instance ? instance->descriptionTextStyle : nullptr;
    if (!shownHeader.empty()) {
        records.Add(
            New<UITooltipTextWidgetData>(ApplyBracketBold(shownHeader), TooltipTextAlignment::Center, headerStyle));
        if (!body.empty()) records.Add(New<UITooltipSeparatorWidgetData>());
    }
    if (!body.empty()) {
        const TooltipTextAlignment alignment =
            shownHeader.empty() ? TooltipTextAlignment::JustifiedTop : TooltipTextAlignment::Center;
        records.Add(New<UITooltipTextWidgetData>(ApplyBracketBold(body), alignment, bodyStyle));
    }
    return records;
}

bool UITooltip::TrySplitHeaderAndBody(const std::string& text, std::string& header, std::string& body) {
    header.clear();
    body = text;
    if (text.empty()) return false;
    const size_t windowsBreak = text.find("\r\n\r\n");
    const size_t plainBreak = text.find("\n\n");
    // npos is the largest size_t, so this is the earlier break, or npos when there is neither.
    // "Fish\n\nFresh" gives 4, and its body starts at 4 + 2 = 6.
    const size_t split = std::min(windowsBreak, plainBreak);
    if (split == std::string::npos || split == 0) return false;

    const size_t separatorLength = split == plainBreak ? 2 : 4;
    header = Strings::Trim(text.substr(0, split));
    // On this failure the body still holds the full text set at the top, so nothing is lost.
    if (header.empty()) return false;
    body = Strings::Trim(text.substr(split + separatorLength));
    return true;
}

std::string UITooltip::ApplyBracketBold(const std::string& text) {
    if (text.empty() || !instance || !instance->headerBoldTextStyle) return text;
    return instance->headerBoldTextStyle->ColorizeTags(text);
}

}  // namespace hollowmere
