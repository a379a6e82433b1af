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

class Item;
class PerkData;
class UIItemCell;

// One fertilizer slot of a garden bed, and also the seed slot of a growing bed.
class UIGardenBedSlot : public UIBehaviour {
public:
    using PressAction = Callback<void(Ref<UIGardenBedSlot>)>;

    void OnCreate() override;
    void OnDisable() override;

    void DrawFertilizerSlot(Ref<hollowmere::PerkData> perk, PressAction press, bool allowInteraction);
    void DrawSeedSlot(const Ref<Item>& seed);
    void DrawEmpty(PressAction press, bool allowInteraction);
    void DrawLocked();

    Ref<hollowmere::PerkData> PerkData() const { return perkData; }
    int SlotIndex() const { return slotIndex; }
    void SetSlotIndex(int value) { slotIndex = value; }
    Ref<UIItemCell> ItemCell() const { return itemCell; }
    // Whether a press, by the pointer or by Return, does anything here.
    bool TakesPress() const { return static_cast<bool>(onPress); }

private:
    REFLECTED(UIGardenBedSlot);

    void OnOver();
    void OnOut();
    void OnCellPressed(Ref<UIItemCell> cell);
    void SetNavigable(bool active, bool interactable);
    void ShowStatus(const Ref<Sprite>& back);
    void ShowMastery(bool shown);

    Weak<UIItemCell> itemCell;
    Ref<Sprite> backLocked;
    Ref<Sprite> backEmpty;
    Weak<MireButton> button;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    Weak<TextLabel> masteryLabel;
    Weak<Image> statusImage;
    int slotIndex = 0;  // among the window's fertilizer slots
    PressAction onPress;
    Ref<hollowmere::PerkData> perkData;  // the fertilizer perk shown, or none
};

}  // namespace hollowmere
