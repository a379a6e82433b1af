#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AlchemyFormulaDef;
class BuildingDef;
class CraftDef;
class PerkDef;
class TownBuildingDef;

// A chip that stands for a craft, a building or a perk.
class LinkedEntityWidgetData : public Object {
public:
    void Construct(const Ref<CraftDef>& craftDef, Callback<> onClicked = {});
    void Construct(const Ref<AlchemyFormulaDef>& formulaDef, Callback<> onClicked = {});
    void Construct(const Ref<BuildingDef>& buildingDef, Callback<> onClicked, int count, bool isInactive);
    void Construct(const Ref<TownBuildingDef>& townBuildingDef, Callback<> onClicked = {});
    void Construct(const Ref<PerkDef>& perkDef, Callback<> onClicked = {});

    void SetNotShowStudyWidgetInItemTooltips(bool value) { notShowStudyWidgetInItemTooltips = value; }
    void SetShowCraftedAtFromCraftDefInsteadOfItem(bool value) { showCraftedAtFromCraftDefInsteadOfItem = value; }

private:
    bool notShowStudyWidgetInItemTooltips = false;
    bool showCraftedAtFromCraftDefInsteadOfItem = false;
};

}  // namespace hollowmere
