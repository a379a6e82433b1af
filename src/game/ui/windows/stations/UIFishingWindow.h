#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class ItemDef;
class Wgo;

// The pond that the player fishes at, and the rod he fishes with.
class UIFishingWindowData : public MireWidgetDataBase {
public:
    Ref<Wgo> wgo;
    Ref<ItemDef> fishingRodDef;

    void Construct(Ref<Wgo> reservoir, Ref<ItemDef> rod) {
        wgo = std::move(reservoir);
        fishingRodDef = std::move(rod);
    }

private:
    REFLECTED(UIFishingWindowData);
};

// Shown while the player fishes.
class UIFishingWindow : public MireWindow<UIFishingWindowData> {
public:
    void TestDraw() override;

    bool IsBaitSelectionVisible() const;
    // Back to choosing a bait for the next cast.
    void ShowChoicePanel();
};

}  // namespace hollowmere
