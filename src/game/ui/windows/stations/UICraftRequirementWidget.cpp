/*
 * Draws rows that pair an icon with a value, coloured by whether a condition is met, and explains
 * them in a tooltip on hover. A record built by one of the Construct overloads carries the text
 * and flags, and Redraw turns them into labels and a text style. DrawRows fits a list of records
 * onto rows kept by the caller, drawing on a pool when there are too few. The tooltip is shared
 * with other UI, so isHovered records whether this row has one to dismiss.
 */
#include "game/ui/windows/stations/UICraftRequirementWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/items/Item.h"
#include "game/progression/PerkData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

REFLECT(UICraftRequirementWidgetData, MireWidgetDataBase) {}

REFLECT(UICraftRequirementWidget, MireWidgetBase, IPointerEnterHandler, IPointerExitHandler) {
    FIELD(requirementId);
    FIELD(requirement);
    FIELD(requirementTextStyle);
    FIELD(commonTextStyle);
    FIELD(enoughTextStyle);
    FIELD(notEnoughTextStyle);
    METHOD(OnOver);
    METHOD(OnOut);
}

// A value of 2.5 becomes "2.5", while 0 becomes empty text, which Redraw takes as the sign to hide
// the label.
void UICraftRequirementWidgetData::Construct(std::string id, std::string iconId, float value, List<Ref<PerkData>> perks,
                                             Ref<CraftDefBase> craft, Ref<Item> tool, bool isRequirement,
                                             bool isEnough) {
    Id = std::move(id);
    IconId = std::move(iconId);
    // Written the same in every language: shortest form, a dot for decimals.
    RequirementValue = value != 0 ? Format("{}", value) : std::string();
    LinkedActivePerks = std::move(perks);
    CraftDef = std::move(craft);
    ToolForWork = std::move(tool);
    IsRequirement = isRequirement;
    IsEnough = isEnough;
}

// Leaves the icon, perks, craft and tool untouched. The text is taken as given, so "0" is shown
// here, unlike a numeric 0 in the other overload.
void UICraftRequirementWidgetData::Construct(std::string id, std::string valueText, bool isRequirement, bool isEnough) {
    Id = std::move(id);
    RequirementValue = std::move(valueText);
    IsRequirement = isRequirement;
    IsEnough = isEnough;
}

void UICraftRequirementWidget::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    if (requirementId) requirementId->SetText(UIExtensions::FontIcon(data->IconId));
    if (requirement) {
        requirement->SetText(data->RequirementValue);
        // Set both ways because rows are reused: one that was hidden for an empty value must come
        // back for the next record.
        requirement->GetSceneObject()->SetActive(!data->RequirementValue.empty());
    }
    if (!requirementTextStyle) return;
    // IsEnough counts only for a condition; a plain cost keeps the common style even when IsEnough
    // is false.
    if (!data->IsRequirement) {
        requirementTextStyle->SetTextStyle(commonTextStyle);
    } else {
        requirementTextStyle->SetTextStyle(data->IsEnough ? enoughTextStyle : notEnoughTextStyle);
    }
}

void UICraftRequirementWidget::DrawRows(const List<Ref<UICraftRequirementWidgetData>>& rows,
                                        const Ref<Transform>& container, List<Weak<UICraftRequirementWidget>>& shown) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (int i = 0; i < rows.Count(); ++i) {
        // With 2 rows shown and 3 records, rows 0 and 1 are redrawn and the third is taken from
        // the pool. Rows in shown beyond the last record are not touched.
        if (i >= shown.Count()) {
            const Ref<UICraftRequirementWidget> row =
                pooler ? pooler->GetElementFromPool<UICraftRequirementWidget>(container) : nullptr;
            if (!row) return;
            shown.Add(row);
        }
        const Ref<UICraftRequirementWidget> row = shown[i];
        // The list holds weak references, so a row may be gone; its slot is skipped and later rows
        // keep matching their records by index.
        if (!row) continue;
        row->GetSceneObject()->SetActive(true);
        row->Draw(rows[i]);
    }
}

void UICraftRequirementWidget::Hide() {
    HideUITooltip(true);
    MireWidget::Hide();
}

void UICraftRequirementWidget::OnOver() {
    isHovered = true;
    ShowUITooltip();
}

void UICraftRequirementWidget::OnOut() { HideUITooltip(false); }

void UICraftRequirementWidget::ShowUITooltip() {
    if (!data) return;
    isHovered = true;
    UITooltip::ShowCraftRequirementDescription(this, data->Id, As<CraftDef>(data->CraftDef), data->LinkedActivePerks,
                                               data->ToolForWork);
}

void UICraftRequirementWidget::HideUITooltip(bool immediately) {
    const bool wasHovered = isHovered;
    isHovered = false;
    // A row that is not hovered must not close a tooltip that another element has opened.
    if (!wasHovered) return;
    if (immediately) {
        UITooltip::HideImmediately();
    } else {
        UITooltip::Hide();
    }
}

void UICraftRequirementWidget::OnDisable() {
    // Another element may have taken over the tooltip by now, so its target is checked too. The
    // flag is cleared either way, or a reused row would come back as hovered.
    if (isHovered && UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) HideUITooltip(true);
    isHovered = false;
}

}  // namespace hollowmere
