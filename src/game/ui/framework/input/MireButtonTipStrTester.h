#pragma once

#include "engine/scene/Behaviour.h"
#include "game/foundation/platform/Platform.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/GamepadTypeData.h"

namespace MirelightTechnology {

class MireButtonTipsStr;

// A developer's tool: prints the tips of some keys as another platform and pad would show them.
class MireButtonTipStrTester : public Behaviour {
public:
    PlatformType testPlatformType = PlatformType::PC;
    GamepadType testGamepadType = GamepadType::Xbox_XboxController;
    Weak<MireButtonTipsStr> tips;
    List<GameKey> keysToTest;

    void TestPlatformTips();
    void ForcePlatformAndGamepadType();
};

}  // namespace MirelightTechnology
