#pragma once

#include "engine/scene/Behaviour.h"
#include "game/foundation/platform/IMirePlatform.h"

namespace MirelightTechnology {

// An element that is shown only on chosen platforms and input devices. Its owner calls `Init` again whenever the
// player changes device.
class MirePlatformDependentElement : public Behaviour {
public:
    // Shows or hides the object, and tells which. An override calls this one first.
    virtual bool Init();

    bool IsActive() const { return isActive; }
    bool InitOnCreation() const { return initOnCreation; }

protected:
    void OnCreate() override;
    void SetIsActive(bool value) { isActive = value; }

private:
    REFLECTED(MirePlatformDependentElement);

    bool IsShownOn(MirePlatform platform) const;

    bool controllerGamepad = true;
    bool controllerMouse = true;
    bool platformPC = true;
    bool platformAnyConsole = true;
    bool platformXbox = true;
    bool platformSwitch = true;
    bool platformPS = true;
    bool initOnCreation = false;
    bool isActive = false;
};

}  // namespace MirelightTechnology
