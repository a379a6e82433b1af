#pragma once

#include "game/Prelude.h"
#include "game/foundation/GameRes.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class AlchemyFormulaDef;
class BuildingDef;
class CraftDef;
class Item;
class ItemDef;
class PerkDef;
class TownBuildingDef;
class VendorOrderDef;

enum class LinkedEntityType {
    CraftDef = 0,
    ItemDef = 1,
    BuildingDef = 2,
    PerkDef = 3,
    Item = 4,
    GameRes = 5,
    AlchemyFormula = 6,
    DayNumber = 7,
    Order = 8,
    TownBuildingDef = 9
};

// A chip that stands for another entity: a craft, an item, a building, a perk, a resource amount, a formula, a day,
// an order or a town building. Only the members of its type are set; an order also sets the ordered item.
class LinkedEntityWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<ItemDef>& itemDef, Callback<> onClicked = {});
    void Construct(const Ref<CraftDef>& craftDef, Callback<> onClicked = {});
    void Construct(const Ref<AlchemyFormulaDef>& formulaDef, Callback<> onClicked = {});
    void Construct(const Ref<Item>& item, Callback<> onClicked = {});
    void Construct(const std::string& res, int count, Callback<> onClicked = {});
    // The sprite of the day.
    void Construct(const std::string& dayNumber, Callback<> onClicked = {});
    void Construct(const Ref<VendorOrderDef>& vendorOrder, Callback<> onClicked = {});
    void Construct(const Ref<BuildingDef>& buildingDef, Callback<> onClicked, int count, bool isInactive);
    void Construct(const Ref<TownBuildingDef>& townBuildingDef, Callback<> onClicked = {});
    void Construct(const Ref<PerkDef>& perkDef, Callback<> onClicked = {});

    // The verb or kind shown before the entity's name. Throws for a resource or a day.
    std::string GetLinkedEntityPrefix() const;
    // The entity's name. Throws for a resource or a day.
    std::string GetLinkedEntityHeader() const;

    void SetNotShowStudyWidgetInItemTooltips(bool value) { notShowStudyWidgetInItemTooltips = value; }
    void SetShowCraftedAtFromCraftDefInsteadOfItem(bool value) { showCraftedAtFromCraftDefInsteadOfItem = value; }

    Ref<Sprite> icon;
    std::string fontIcon;  // for resource amounts
    Ref<Sprite> qualityIcon;
    LinkedEntityType linkedEntityType = LinkedEntityType::ItemDef;
    Ref<CraftDef> craftDef;
    Ref<AlchemyFormulaDef> alchemyFormulaDef;
    Ref<ItemDef> itemDef;
    Ref<Item> item;
    Ref<VendorOrderDef> vendorOrderDef;
    GameRes gameRes;
    Ref<BuildingDef> buildingDef;
    Ref<TownBuildingDef> townBuildingDef;
    Ref<PerkDef> perkDef;
    Callback<> onClicked;
    std::string labelText;  // the count label, empty for none
    Ref<TextStyle> labelCustomStyle;
    bool noSelectionFrames = false;
    bool notShowStudyWidgetInItemTooltips = false;
    bool showCraftedAtFromCraftDefInsteadOfItem = false;
    bool isInactive = false;  // greyed, no hover, no click

private:
    REFLECTED(LinkedEntityWidgetData);
};

}  // namespace hollowmere
