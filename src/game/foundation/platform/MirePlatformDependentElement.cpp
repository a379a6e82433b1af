/*
 * Decides whether an element is shown, from the platform and the input device in use. Both the
 * platform's switch and the device's switch must allow it.
 */
#include "game/foundation/platform/MirePlatformDependentElement.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

REFLECT(MirePlatformDependentElement, Behaviour) {
    FIELD(controllerGamepad);
    FIELD(controllerMouse);
    FIELD(platformPC);
    FIELD(platformAnyConsole);
    FIELD(platformXbox);
    FIELD(platformSwitch);
    FIELD(platformPS);
    // `isActive` is left out of this list because `Init` works it out.
    FIELD(initOnCreation);
}

bool MirePlatformDependentElement::Init() {
    // A disabled element leaves its object and `isActive` as they were.
    if (!IsEnabled()) return false;
    const MirePlatform platform = MireAPI::GetPlatform()->GetPlatformId();
    // Consoles count as gamepad without asking the input, so `controllerMouse` matters on PC
    // alone.
    const bool usesGamepad = platform != MirePlatform::PC || MireInput::IsGamepadActive();
    const bool shown = IsShownOn(platform) && (usesGamepad ? controllerGamepad : controllerMouse);
    GetSceneObject()->SetActive(shown);
    isActive = shown;
    return shown;
}

void MirePlatformDependentElement::OnCreate() {
    if (initOnCreation) Init();
}

bool MirePlatformDependentElement::IsShownOn(MirePlatform platform) const {
    switch (platform) {
        case MirePlatform::PC: return platformPC;
        // Hiding an element on one console takes both switches off, its own and
        // `platformAnyConsole`.
        case MirePlatform::Xbox: return platformXbox || platformAnyConsole;
        case MirePlatform::NintendoSwitch: return platformSwitch || platformAnyConsole;
        case MirePlatform::PlayStation: return platformPS || platformAnyConsole;
    }
    return false;
}

}  // namespace MirelightTechnology
