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

REFLECT(UIMouseTooltip, UIBehaviour) {}

void UITooltip::ShowPerk(const Ref<PerkDef>&, const Ref<RectTransform>&, Vector2) { PENDING(); }

void UITooltip::ShowMultiAnswerIcon(const Ref<UIMultiAnswerIcon>&) { PENDING(); }

void UITooltip::ShowItemCell(const Ref<UIItemCell>&) { PENDING(); }

void UITooltip::ShowProgressTickBonus(const Ref<ProgressCell>&, const Ref<PerkDef>&, const Ref<ItemDef>&) { PENDING(); }

Ref<UIMouseTooltip> UIMouseTooltip::AttachCustom(const Ref<SceneObject>&, Callback<>, bool, bool, UIMouseTooltipEdges,
                                                 Vector2) {
    PENDING();
    return {};
}

Ref<UIMouseTooltip> UIMouseTooltip::Attach(const Ref<SceneObject>&, std::string, const Ref<RectTransform>&, bool, bool,
                                           UIMouseTooltipEdges, Vector2, std::string) {
    PENDING();
    return {};
}

void UIMouseTooltip::OnPointerEnter(const PointerEvent&) { PENDING(); }

void UIMouseTooltip::OnPointerExit(const PointerEvent&) { PENDING(); }

void UIMouseTooltip::OnEnable() { PENDING(); }

void UIMouseTooltip::OnDisable() { PENDING(); }

}  // namespace hollowmere
