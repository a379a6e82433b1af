/*
 * Registers the marker components, which share one creation step in their base: each destroys
 * itself, while the object it sits on stays.
 */
#include "game/rendering/meshes/Markers.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(EditorOnlyMarker, Behaviour) {}
REFLECT(RadiosphereCutterMarker, EditorOnlyMarker) { FIELD(useRadiusFromCapsule); }
REFLECT(CubeGizmo, EditorOnlyMarker) { FIELD(color); }
REFLECT(EditorObjectMarkerComponent, EditorOnlyMarker) {}
REFLECT(MeshSubtractor, EditorOnlyMarker) {}
REFLECT(RoundTextureScale, EditorOnlyMarker) {}

void EditorOnlyMarker::OnCreate() { Destroy(this); }

}  // namespace hollowmere
