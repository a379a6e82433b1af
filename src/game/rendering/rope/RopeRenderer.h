#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace hollowmere {

class RopeRenderer;

// One end of a rope.
class RopePoint : public Behaviour {
public:
    Vector3 GetWorldPosition();
    Vector3 GetLocalOffset() const { return localOffset; }
    void SetLocalOffset(Vector3 offset);
    bool IsStartPoint() const { return isStartPoint; }
    void SetAsStartPoint(bool value) { isStartPoint = value; }
    void SetGizmoSettings(bool show, Color color, float size);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    REFLECTED(RopePoint);

    void RecomputeWorldPosition();

    bool isStartPoint = true;
    Vector3 localOffset;
    bool showGizmo = true;
    Color gizmoColor{1, 0, 0, 1};
    float gizmoSize = 0.1f;
    Weak<RopeRenderer> parentRope;
    Vector3 cachedWorldPosition;
    bool positionDirty = true;
    uint32_t seenTransformVersion = 0;
};

// The flat mesh on which the rope shader draws the hanging curve.
class RopeMeshView : public Behaviour {
public:
    bool LockRotation() const { return lockRotation; }
    Vector3 MeshScale() const { return GetTransform()->LocalScale(); }

    void EnsureInitialized();
    // Turns the mesh about the vertical so that the end lies along its negative x axis.
    void AlignToEndPoint(Vector3 localEndPoint);
    void UpdateRopeVisuals(int textureResolution, bool antiAliasing, Vector2 start, Vector2 end, float looseness,
                           float thickness, Color color, float emissionIntensity, float gravityStrength);
    void UpdateRopeParameters(float looseness, float thickness, Color color, float emissionIntensity,
                              float gravityStrength);
    void UpdateQualitySettings(int textureResolution, bool antiAliasing);

private:
    REFLECTED(RopeMeshView);

    bool lockRotation = false;
    Weak<MeshRenderer> meshRenderer;
};

// A rope hanging between its two points, drawn by a shader on one flat mesh. It updates only when a point moves.
class RopeRenderer : public Behaviour {
public:
    Ref<RopePoint> StartPoint() const { return startPoint; }
    Ref<RopePoint> EndPoint() const { return endPoint; }
    float Looseness() const { return looseness; }
    float RopeLength() const { return ropeLength; }

    // These clamp to their ranges and mark the rope for an update.
    void SetLooseness(float value);
    void SetThickness(float value);
    void SetColor(Color value);
    void SetEmission(float value);
    void SetGravityStrength(float value);

    void OnRopeParameterChanged();
    void OnRopePointChanged();
    void OnQualityParameterChanged();
    void UpdateRope();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    REFLECTED(RopeRenderer);

    void ValidatePoints();
    void CheckForChanges();

    float looseness = 0.5f;
    float ropeThickness = 0.02f;
    Color ropeColor = Color::WHITE;
    float emissionIntensity = 0.3f;
    float gravityStrength = 2;
    Weak<RopePoint> startPoint;
    Weak<RopePoint> endPoint;
    int textureResolution = 256;
    bool antiAliasing = true;
    Weak<RopeMeshView> meshView;
    float ropeLength = 0;
    Vector3 lastStartPos;
    Vector3 lastEndPos;
    bool needsUpdate = true;
};

}  // namespace hollowmere
