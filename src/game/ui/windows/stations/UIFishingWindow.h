#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

// Shown while the player fishes.
class UIFishingWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override;

    bool IsBaitSelectionVisible() const;
};

}  // namespace hollowmere
