#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class Wgo;

class UIGraveWindowData : public MireWidgetDataBase {
public:
    Ref<Wgo> wgo;

    void Construct(const Ref<Wgo>& grave) { wgo = grave; }
};

// What lies in a grave and what stands on it.
class UIGraveWindow : public MireWindow<UIGraveWindowData> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
