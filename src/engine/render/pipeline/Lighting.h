#pragma once

#include "engine/render/pipeline/DrawList.h"

namespace engine {

class Light;

// The enabled lights that count for one view.
class SceneLights {
public:
    SceneLights(const View& view, std::span<const Plane> frustum);

    // Null when no light casts shadows.
    const Light* ShadowingSun() const;
    std::span<const Light* const> PointLights() const { return points; }
    // Sets the ambient and the directional light for lighting.glsl.
    void Describe(ShaderValues& passValues) const;

private:
    std::vector<const Light*> directional;  // the sun first
    std::vector<const Light*> points;
};

// The point lights added up in a small picture from above.
class LampMap {
public:
    // Also tells the camera's pass where to find the result.
    void Draw(std::span<const Light* const> lamps, ShaderValues& passValues);

private:
    Ref<RenderTexture> texture;
};

// The sun's depth picture of what a camera sees.
class ShadowMap {
public:
    // Covers the part of the view between two heights.
    void Fit(const Light& sun, const View& view, float lowest, float highest);
    // Whether something with these bounds can throw a shadow there.
    bool IsTouchedBy(const Bounds& bounds) const;
    // Draws the list's casters, and tells the camera's pass where to find the result.
    void Draw(const Light& sun, DrawList& list, ShaderValues& passValues);

private:
    void Resize(Vector2 needed);
    bool ShadowFallsInView(const Bounds& bounds) const;

    Ref<RenderTexture> texture;
    Vector2 area;  // world units, across the light
    Matrix4 worldToLight;
    // Where the shadows that the view shows lie across the light, counter-clockwise.
    std::vector<Vector2> seenOutline;
    float blurReach = 0;  // world units
    Matrix4 viewProjection;
    std::array<Plane, 6> frustum;
    float floorHeight = 0;
};

}  // namespace engine
