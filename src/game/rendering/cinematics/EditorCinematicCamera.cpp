/*
 * The component destroys itself on creation, so it does nothing during play.
 */
#include "game/rendering/cinematics/EditorCinematicCamera.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(EditorCinematicCamera, Behaviour) {}

void EditorCinematicCamera::OnCreate() { Destroy(this); }

}  // namespace hollowmere
