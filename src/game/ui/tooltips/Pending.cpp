#include "engine/reflect/Reflect.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"
#include "game/ui/tooltips/LinkedEntityWidgetData.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {

Ref<Item> Param::ItemFromAtom(const GameResAtom&) {
    PENDING();
    return {};
}

void LinkedEntityWidgetData::Construct(const Ref<CraftDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<AlchemyFormulaDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<BuildingDef>&, Callback<>, int, bool) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<TownBuildingDef>&, Callback<>) { PENDING(); }

void LinkedEntityWidgetData::Construct(const Ref<PerkDef>&, Callback<>) { PENDING(); }

std::string Param::ToFormattedString(const GameResAtom&, bool, const Pattern&, bool, bool, GameResIconType) {
    PENDING();
    return {};
}

REFLECT(GameResDisplayConfig, Asset) {}

}  // namespace hollowmere
