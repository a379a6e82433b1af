#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Item;

// The state of a cell or of a whole grid.
enum class ItemRelatedWidgetState { Default, Disabled, Inactive, Selected, NotSet };

// The one item slot of the interface.
class UIItemCell : public UIBehaviour {
public:
    void PreparePooledOptionalParts();
    void Draw(Ref<Item> item, bool isNeedItem = false, int hasItemCount = -1, bool isCraftResult = false,
              int multiplier = 1, bool drawAsNonInteractable = false, int price = 0, bool drawCounter = true,
              bool forceNonEmpty = false, bool forceDrawCounter = false,
              ItemRelatedWidgetState customState = ItemRelatedWidgetState::NotSet, bool noSelectionFrames = false);

private:
    REFLECTED(UIItemCell);
};

}  // namespace hollowmere
