#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// The letterbox.
class UICinematic : public Behaviour, public IMireGUIElement {
public:
    void Init() override {}

    void DisableCinematic(Callback<> onCompleted = {}, bool instant = false);
};

}  // namespace hollowmere
