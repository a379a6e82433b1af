#pragma once

#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

// A key's icon with its caption.
class MireGameKeyTip {
public:
    static void InitSelectAndBackLocales(std::string selectLocale, std::string backLocale);
    static MireGameKeyTip Select(bool active = true, bool gamepadOnly = true, bool translate = true);
    static MireGameKeyTip Back(bool active = true, bool gamepadOnly = true, bool translate = true);

    GameKey key;
    std::string text;
    bool active = true;
    bool gamepadOnly = true;
    bool translate = true;
};

}  // namespace MirelightTechnology
