#pragma once

#include "game/definitions/AlchemyFormulaDef.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class Item;
class WgoData;

// What the alchemy folio lists for a station: the formulas the player may see, by tab, and the runes.
class UIAlchemyFolioWindowData : public MireWidgetDataBase {
public:
    OrderedMap<AlchemyFormulaTab, List<Ref<AlchemyFormulaDef>>> formulasByTab;
    List<Ref<Item>> runeItems;

    // Every formula of the balance that is not hidden, or hidden but unlocked, grouped by its tab, and the runes.
    void FillFromGaveSave(const Ref<WgoData>& wgoData);

private:
    REFLECTED(UIAlchemyFolioWindowData);
};

// The alchemist's book of formulas.
class UIAlchemyFolioWindow : public MireWindow<UIAlchemyFolioWindowData> {
private:
    REFLECTED(UIAlchemyFolioWindow);
};

}  // namespace hollowmere
