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

void UITooltip::ShowPerk(const Ref<PerkDef>&, const Ref<RectTransform>&, Vector2) { PENDING(); }

void UITooltip::ShowProgressTickBonus(const Ref<ProgressCell>&, const Ref<PerkDef>&, const Ref<ItemDef>&) { PENDING(); }

}  // namespace hollowmere
