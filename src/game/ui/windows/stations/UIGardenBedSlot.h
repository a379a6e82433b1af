#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class PerkData;
class UIItemCell;

// One fertilizer slot of a garden bed, and also the seed slot of a growing bed.
class UIGardenBedSlot : public UIBehaviour {
public:
    Ref<hollowmere::PerkData> PerkData() const { return perkData; }

private:
    REFLECTED(UIGardenBedSlot);

    Weak<UIItemCell> itemCell;
    Ref<Sprite> backLocked;
    Ref<Sprite> backEmpty;
    Weak<MireButton> button;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    Weak<TextLabel> masteryLabel;
    Weak<Image> statusImage;
    int slotIndex = 0;  // among the window's fertilizer slots
    Callback<void(Ref<UIGardenBedSlot>)> onPress;
    Ref<hollowmere::PerkData> perkData;  // the fertilizer perk shown, or none
};

}  // namespace hollowmere
