#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class CharacterWindowData : public MireWidgetDataBase {};

class CharacterWindow : public MireWindow<CharacterWindowData> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
