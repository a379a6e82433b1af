#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

// Components that carry data for the authoring tools only. They leave their objects as soon as the game makes them.

namespace hollowmere {

class EditorOnlyMarker : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(EditorOnlyMarker);
};

class RadiosphereCutterMarker : public EditorOnlyMarker {
private:
    REFLECTED(RadiosphereCutterMarker);

    bool useRadiusFromCapsule = true;
};

class CubeGizmo : public EditorOnlyMarker {
private:
    REFLECTED(CubeGizmo);

    Color color{0, 1, 0, 1};
};

class EditorObjectMarkerComponent : public EditorOnlyMarker {
private:
    REFLECTED(EditorObjectMarkerComponent);
};

class MeshSubtractor : public EditorOnlyMarker {
private:
    REFLECTED(MeshSubtractor);
};

class RoundTextureScale : public EditorOnlyMarker {
private:
    REFLECTED(RoundTextureScale);
};

}  // namespace hollowmere
