#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A band through a row of points that always faces the camera. Its texture runs along it once.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    Color startColor = Color::WHITE;
    Color endColor = Color::WHITE;

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

protected:
    virtual std::vector<Vector3> WorldPoints() const = 0;

private:
    REFLECTED(RibbonRenderer);
};

class LineRenderer : public RibbonRenderer {
public:
    List<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;

protected:
    std::vector<Vector3> WorldPoints() const override;

private:
    REFLECTED(LineRenderer);
};

// The path that the object has just taken. Its start is at the object.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.5f;  // seconds that a point lasts
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { marks.clear(); }

protected:
    std::vector<Vector3> WorldPoints() const override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    REFLECTED(TrailRenderer);

    struct Mark {
        Vector3 position;
        float madeAt = 0;
    };

    std::vector<Mark> marks;  // oldest first
};

}  // namespace engine
