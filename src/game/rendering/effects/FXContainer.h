#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class WorldFX;

// A fixed set of effects under one object, played by name.
class FXContainer : public Behaviour {
public:
    void PlayFx(std::string fxName);

protected:
    void OnCreate() override;

private:
    REFLECTED(FXContainer);

    List<Weak<WorldFX>> fxObjects;
};

// Lets animation events reach a container on another object.
class FXContainerEventListener : public Behaviour {
public:
    void PlayFx(std::string fxName);

private:
    REFLECTED(FXContainerEventListener);

    Weak<FXContainer> fxContainer;
};

}  // namespace hollowmere
