#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class ItemDef;

enum class AlchemyFormulaTab {
    Simple = 0,
    Medium = 1,
    Hard = 2,
    Epic = 3,
    Heroic = 4,
    RedRune = 5,
    GreenRune = 6,
    BlueRune = 7
};

// The runes that ingredients must add up to. The id is that of the item they make.
class AlchemyFormulaDef : public BalanceBaseObject {
public:
    int runesRed = 0;
    int runesGreen = 0;
    int runesBlue = 0;
    AlchemyFormulaTab tab = AlchemyFormulaTab::Simple;
    bool hiddenAtStart = false;
    List<std::string> craftsIn;
    List<Ref<MireExpression>> onCraftEndExpressions;

    Ref<ItemDef> GetItemDef() const;
    Vector3Int GetRunesAsVector3Int() const { return {runesRed, runesGreen, runesBlue}; }
    std::string GetRunesAsString() const;
};

}  // namespace hollowmere
