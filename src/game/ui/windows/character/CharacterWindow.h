#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/CharPage.h"

namespace hollowmere {

class CharacterWindowData : public MireWidgetDataBase {};

class CharacterWindow : public MireWindow<CharacterWindowData> {
public:
    // The page that became the open one.
    static inline Event<CharPage> OnTabChanged;

    void TestDraw() override;
};

}  // namespace hollowmere
