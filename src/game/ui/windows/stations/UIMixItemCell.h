#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class UIItemCell;

// An item cell with a line of runes under it; its owner fills both.
class UIMixItemCell : public UIBehaviour {
public:
    Ref<UIItemCell> ItemCell() const { return uiItemCell; }
    Ref<TextLabel> RunesLabel() const { return runesLabel; }

private:
    REFLECTED(UIMixItemCell);

    Weak<UIItemCell> uiItemCell;
    Weak<TextLabel> runesLabel;
};

}  // namespace hollowmere
