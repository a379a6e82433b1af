#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Marks where an author framed a cinematic. The game needs none of it.
class EditorCinematicCamera : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(EditorCinematicCamera);
};

}  // namespace hollowmere
