#include "engine/reflect/Reflect.h"
#include "game/ui/tooltips/LinkedEntityWidgetData.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerIcon.h"

namespace hollowmere {

void LinkedEntityWidgetData::Construct(const Ref<CraftDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<AlchemyFormulaDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<BuildingDef>&, Callback<>, int, bool) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<TownBuildingDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<PerkDef>&, Callback<>) { PENDING(); }

REFLECT(UIMouseTooltip, Behaviour) {
    FIELD(edges);
    FIELD(appearOffset);
}

void UITooltip::ShowPerk(const Ref<PerkDef>&, const Ref<RectTransform>&, Vector2) { PENDING(); }

void UITooltip::ShowMultiAnswerIcon(const Ref<UIMultiAnswerIcon>&) { PENDING(); }

void UITooltip::ShowItemCell(const Ref<UIItemCell>&) { PENDING(); }

void UITooltip::ShowProgressTickBonus(const Ref<ProgressCell>&, const Ref<PerkDef>&, const Ref<ItemDef>&) { PENDING(); }

Ref<UIMouseTooltip> UIMouseTooltip::AttachCustom(const Ref<SceneObject>&, Callback<>, bool, bool, Insets, Vector2) {
    PENDING();
    return {};
}

Ref<UIMouseTooltip> UIMouseTooltip::Attach(const Ref<SceneObject>&, std::string, const Ref<RectTransform>&, bool, bool,
                                           Insets, Vector2, std::string) {
    PENDING();
    return {};
}

}  // namespace hollowmere
