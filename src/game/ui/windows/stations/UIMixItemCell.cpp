/*
 * Lists the item cell and the runes label as reflected fields of the cell.
 */
#include "game/ui/windows/stations/UIMixItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIMixItemCell, UIBehaviour) {
    FIELD(uiItemCell);
    FIELD(runesLabel);
}

}  // namespace hollowmere
