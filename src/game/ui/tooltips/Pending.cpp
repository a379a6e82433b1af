#include "engine/reflect/Reflect.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"

namespace hollowmere {

void UIInfoWidget::HideAll() { PENDING(); }

REFLECT(LinkedEntityWidgetData, MireWidgetDataBase) {}

void LinkedEntityWidgetData::Construct(const Ref<CraftDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<AlchemyFormulaDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<BuildingDef>&, Callback<>, int, bool) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<TownBuildingDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<PerkDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<Item>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const std::string&, int, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const std::string&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<VendorOrderDef>&, Callback<>) { PENDING(); }

REFLECT(LinkedEntityWidget, MireWidgetBase) {
    FIELD(button);
    FIELD(background);
    FIELD(selectionFrame);
    FIELD(icon);
    FIELD(qualityIcon);
    FIELD(fontIcon);
    FIELD(label);
    FIELD(labelStyleComponent);
    FIELD(gamepadNavigationItem);
    FIELD(blockerImage);
}

void LinkedEntityWidget::Redraw() { PENDING(); }

void LinkedEntityWidget::TestDraw() { PENDING(); }

void LinkedEntityWidget::OnCreate() { PENDING(); }

void LinkedEntityWidget::OnDisable() { PENDING(); }

REFLECT(LinkedEntityWidgetWithText, LinkedEntityWidget) {
    FIELD(text);
    FIELD(prefixStyle);
    FIELD(headerStyle);
}

void LinkedEntityWidgetWithText::Redraw() { PENDING(); }

void UITooltip::ShowPerk(const Ref<PerkDef>&, const Ref<RectTransform>&, Vector2) { PENDING(); }

void UITooltip::ShowProgressTickBonus(const Ref<ProgressCell>&, const Ref<PerkDef>&, const Ref<ItemDef>&) { PENDING(); }

}  // namespace hollowmere
