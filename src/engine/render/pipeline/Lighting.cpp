/*
 * Picks the lights that matter to a view and turns them into shader values, a lamp map and a
 * shadow map. SceneLights sorts the lights so that the most important come first, and the rest
 * relies on that order. Point lights are drawn together into one texture seen from above. The
 * shadow map has to be fitted to the sun and view first, since Fit sets the matrices, frustum,
 * outline and texture that IsTouchedBy and Draw use. Both maps hand their results on through the
 * pass values.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

constexpr int MAX_POINT_LIGHTS = 32;      // as in lamp_map.glsl
constexpr float LAMP_VERTICAL_REACH = 3;  // as in lighting.glsl
constexpr int LAMP_MAP_SIDE = 160;
constexpr float CASTER_REACH = 30;  // how far towards the sun casters are looked for
// A soft shadow reads its map a blur's width to either side, and bilinearly: the texels around that count too.
constexpr float SAMPLED_TEXELS_AROUND = 2;

Vector3 PositionOf(const Light& light) { return light.GetTransform()->Position(); }

Color Radiance(const Light& light) { return light.color * light.intensity; }

bool IsMoreOfASun(const Light* a, const Light* b) {
    const auto rank = [](const Light& light) {
        // Pairs compare their first part first, so a dim light with shadows outranks a bright one
        // without. ShadowingSun can therefore look at the front light alone.
        return std::pair(light.shadows != LightShadows::None, Radiance(light).Grayscale());
    };
    return rank(*a) > rank(*b);
}

bool Reaches(const Light& light, std::span<const Plane> frustum) {
    // The box is twice the reach in size: range 5 gives 10 by 6 by 10, as the height does not
    // depend on the range.
    const Bounds lit(PositionOf(light), Vector3(light.range, LAMP_VERTICAL_REACH, light.range) * 2);
    return light.range > 0 && light.intensity > 0 && lit.IntersectsPlanes(frustum);
}

void DescribeDirectional(ShaderValues& values, const Light* light, ShaderProperty direction, ShaderProperty color) {
    // The direction points towards the light. A missing light is described as black, so both
    // values are set in any case.
    values.SetVector(direction, Vector4(light ? -light->GetTransform()->Forward() : Vector3::UP));
    values.SetColor(color, light ? Radiance(*light) : Color::BLACK);
}

void DescribeLamps(ShaderValues& values, std::span<const Light* const> lamps) {
    std::vector<Vector4> positions;
    std::vector<Vector4> colors;
    // Needs at least one lamp, which LampMap::Draw makes sure of. The boxes have no height, so the
    // lower bound ends up at the height of the lowest lamp.
    Bounds lit(PositionOf(*lamps.front()), Vector3::ZERO);
    for (const Light* lamp : lamps) {
        positions.emplace_back(PositionOf(*lamp), lamp->range);
        colors.push_back(Radiance(*lamp).ToVector4());
        lit.Encapsulate(Bounds(PositionOf(*lamp), Vector3(2, 0, 2) * lamp->range));
    }
    // The rim has to stay dark, since all that lies outside the map reads it.
    lit.Expand(lit.Size().WithY(0) * 2 / LAMP_MAP_SIDE);

    values.SetFloat("_PointLightCount", lamps.size());
    values.SetVectorArray("_PointLightPositions", std::move(positions));
    values.SetVectorArray("_PointLightColors", std::move(colors));
    values.SetVector("_LampArea", {lit.Min().x, lit.Min().z, lit.Size().x, lit.Size().z});
    values.SetFloat("_LampFloor", lit.Min().y);
}

int ShadowMapSide() {
    switch (RenderSettings::shadowResolution) {
        case ShadowResolution::Low: return 512;
        case ShadowResolution::Medium: return 768;
        // High leaves the switch for the 1024 below, as would any value not listed.
        case ShadowResolution::High: break;
        case ShadowResolution::VeryHigh: return 2048;
    }
    return 1024;
}

// Where the four long edges of the view pass the two heights.
std::vector<Vector3> CornersBetween(const View& view, float lowest, float highest) {
    // Gives eight points, two for each edge, with the one for the upper height first.
    const Matrix4 clipToWorld = view.viewProjection.Inverse();
    std::vector<Vector3> corners;
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        const Vector3 near = clipToWorld.MultiplyPoint(Vector3(corner, -1));
        // Cutting the edge to the shadow distance keeps a far horizon from stretching the map.
        const Vector3 edge = Vector3::ClampMagnitude(clipToWorld.MultiplyPoint(Vector3(corner, 1)) - near,
                                                     RenderSettings::shadowDistance);
        // A level edge never crosses the heights and would divide by almost zero, so its two ends
        // are taken instead.
        const bool isLevel = Math::Abs(edge.y) < Math::VECTOR_TOLERANCE;
        // With near at height 10, an edge falling by 20 and a highest of 2, this is (2 - 10) / -20
        // = 0.4 of the way. Clamping keeps the point on the edge.
        corners.push_back(near + edge * (isLevel ? 0 : Math::Clamp01((highest - near.y) / edge.y)));
        corners.push_back(near + edge * (isLevel ? 1 : Math::Clamp01((lowest - near.y) / edge.y)));
    }
    return corners;
}

bool CastsSoftShadows(const Light& sun) {
    return sun.shadows == LightShadows::Soft && RenderSettings::shadowQuality == ShadowQuality::All;
}

// Half the softness goes to either side: 3 gives 1.5 texels. Hard shadows and negative softness
// give 0.
float BlurTexels(const Light& sun) { return CastsSoftShadows(sun) ? std::max(sun.shadowSoftness, 0.0f) / 2 : 0; }

// The convex outline of the points, counter-clockwise, without points on its edges.
std::vector<Vector2> ConvexOutline(std::vector<Vector2> points) {
    // Sorted by x, one pass builds the lower side from left to right and a second returns along
    // the upper side. There must be at least one point.
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    std::vector<Vector2> outline;
    const auto addTurningLeft = [&outline](Vector2 point, size_t floor) {
        // The last point goes while it makes a right turn or lies on a straight line. The floor
        // keeps the way back from taking points off the finished lower side.
        while (outline.size() >= floor + 2 &&
               Vector2::Cross(outline.back() - outline[outline.size() - 2], point - outline.back()) <= 0) {
            outline.pop_back();
        }
        outline.push_back(point);
    };
    for (const Vector2 point : points) addTurningLeft(point, 0);
    // The rightmost point, where the upper side starts.
    const size_t lowerSide = outline.size() - 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) addTurningLeft(*point, lowerSide);
    // The way back ends on the starting point, which is already in the outline.
    outline.pop_back();
    return outline;
}

// Whether a rectangle reaches into a convex outline: it does unless one of the outline's edges has it wholly outside.
bool RectangleMeetsOutline(Vector2 min, Vector2 max, std::span<const Vector2> outline) {
    const std::array<Vector2, 4> corners{min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)};
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vector2 from = outline[index];
        const Vector2 along = outline[(index + 1) % outline.size()] - from;
        // Relies on the counter-clockwise outline, where a negative cross product means outside.
        // Merely touching an edge counts as meeting. Near a sharp corner it may say yes to a
        // rectangle that just misses, which costs a caster but loses no shadow.
        const bool allOutside =
            std::ranges::all_of(corners, [&](Vector2 corner) { return Vector2::Cross(along, corner - from) < 0; });
        if (allOutside) return false;
    }
    return true;
}

}  // namespace

SceneLights::SceneLights(const View& view, std::span<const Plane> frustum) {
    for (const Weak<Light>& light : Light::AllEnabled().Items()) {
        // The list holds weak references, and a light may be gone already.
        if (!light) continue;
        if (light->type == LightType::Directional) {
            directional.push_back(light.Get());
        } else if (Reaches(*light, frustum)) {
            points.push_back(light.Get());
        }
    }
    std::ranges::sort(directional, IsMoreOfASun);
    // Ordered by how far the rim of the light is from the line of sight: 10 away with range 8
    // counts as 2 and comes before 5 away with range 1, which counts as 4.
    std::ranges::sort(points, {}, [&view](const Light* light) {
        return Vector3::ProjectOnPlane(PositionOf(*light) - view.position, view.forward).Magnitude() - light->range;
    });
    // A negative setting leaves no point lights, and the upper limit keeps the arrays within what
    // the shader takes.
    const size_t room = Math::Clamp(RenderSettings::pixelLightCount, 0, MAX_POINT_LIGHTS);
    points.resize(std::min(points.size(), room));
}

const Light* SceneLights::ShadowingSun() const {
    if (directional.empty() || RenderSettings::shadowQuality == ShadowQuality::Disable) return nullptr;
    // If the front light fails the test below, no other is tried.
    const Light* sun = directional.front();
    return sun->shadows != LightShadows::None && sun->shadowStrength > 0 && sun->intensity > 0 ? sun : nullptr;
}

void SceneLights::Describe(ShaderValues& passValues) const {
    passValues.SetColor("_AmbientColor", RenderSettings::ambientLight);
    // Only the first two directional lights are described; further ones have no effect here.
    DescribeDirectional(passValues, directional.empty() ? nullptr : directional[0], "_SunDirection", "_SunColor");
    DescribeDirectional(passValues, directional.size() < 2 ? nullptr : directional[1], "_BackDirection", "_BackColor");
}

void LampMap::Draw(std::span<const Light* const> lamps, ShaderValues& passValues) {
    // Shared by all lamp maps, so its values hold only for the latest Draw; the ones needed later
    // are copied to the pass values below.
    static const Ref<Material> ADD_LAMPS = New<Material>("lamp_map");
    // Leaves the keyword unset, so the pass values never mention a map that was not drawn.
    if (lamps.empty()) return;
    if (!texture) texture = New<RenderTexture>(LAMP_MAP_SIDE, LAMP_MAP_SIDE, DepthBuffer::No);
    texture->filterMode = FilterMode::Bilinear;

    DescribeLamps(*ADD_LAMPS, lamps);
    Graphics::Blit({}, texture, ADD_LAMPS);
    passValues.SetKeyword("POINT_LIGHTS", true);
    passValues.SetTexture("_LampMap", texture);
    passValues.SetVector("_LampArea", ADD_LAMPS->GetVector("_LampArea"));
    passValues.SetFloat("_LampFloor", ADD_LAMPS->GetFloat("_LampFloor"));
}

void ShadowMap::Fit(const Light& sun, const View& view, float lowest, float highest) {
    // Rotation alone: a sun has a direction but its position does not matter.
    worldToLight = Matrix4::Rotate(sun.GetTransform()->Rotation().Inverse());
    const std::vector<Vector3> corners = CornersBetween(view, lowest, highest);
    Bounds seen(worldToLight.MultiplyPoint3x4(corners.front()), Vector3::ZERO);
    std::vector<Vector2> acrossTheLight;
    for (const Vector3 corner : corners) {
        const Vector3 inLight = worldToLight.MultiplyPoint3x4(corner);
        seen.Encapsulate(inLight);
        acrossTheLight.push_back(inLight.XY());
    }
    // Comes before the blur reach and the texel size, which need the new area and texture.
    Resize(seen.Size().XY());
    seenOutline = ConvexOutline(std::move(acrossTheLight));
    // The blur in world units: with 1.5 blur texels, an area 20 wide and 1024 texels, 3.5 * 20 /
    // 1024 is about 0.07.
    blurReach = (BlurTexels(sun) + SAMPLED_TEXELS_AROUND) * std::max(area.x, area.y) / texture->Width();

    // Moving by whole texels keeps the edges of shadows still while the camera travels.
    const Vector2 texel = area / texture->Size().ToVector2();
    // With texels of 0.02, a middle of 3.137 becomes 3.14. The shift of up to half a texel uses
    // some of the room that Resize leaves.
    const Vector2 middle = Vector2Int::RoundToInt(seen.center.XY() / texel).ToVector2() * texel;
    const Rect window = Rect::FromCenter(middle, area);
    // The near side is moved towards the sun, so that things outside the view can still throw
    // shadows into it.
    const Matrix4 projection = Matrix4::Ortho(window.XMin(), window.XMax(), window.YMin(), window.YMax(),
                                              seen.Min().z - CASTER_REACH, seen.Max().z + 1);
    viewProjection = projection * worldToLight;
    frustum = FrustumPlanesOf(viewProjection);
    floorHeight = lowest;
}

// Any change of the area makes shadows twitch, so it changes seldom and with room to spare.
void ShadowMap::Resize(Vector2 needed) {
    for (int axis = 0; axis < 2; ++axis) {
        // For a need of 20, least is 20.2: an area from 20.2 to 31.3 is kept, and any other
        // becomes 23.
        const float least = needed[axis] + 0.2f;
        if (area[axis] < least || area[axis] > least * 1.5f + 1) area[axis] = Math::Ceil(least * 1.1f);
    }
    const int side = ShadowMapSide();
    if (!texture || texture->Width() != side) {
        texture = New<RenderTexture>(side, side, DepthBuffer::Yes, TargetFormat::DepthOnly);
    }
}

// Takes world bounds and needs Fit to have run. The cheapest test comes first and the outline
// last.
bool ShadowMap::IsTouchedBy(const Bounds& bounds) const {
    // Flat ground shades nothing, and would cost a whole map of pixels.
    return bounds.Max().y > floorHeight + 0.02f && bounds.IntersectsPlanes(frustum) && ShadowFallsInView(bounds);
}

// The map's square holds more than the view shows when the sun comes in at a slant: what throws its shadow only
// into the corners that the view does not reach is left out.
bool ShadowMap::ShadowFallsInView(const Bounds& bounds) const {
    // An outline without an area cannot tell inside from outside, so nothing is left out.
    if (seenOutline.size() < 3) return true;
    Bounds inLight = bounds.Transformed(worldToLight);
    // Blur spreads a shadow sideways, so the box grows by the reach on each side; its depth plays
    // no part in the test.
    inLight.Expand(Vector3(blurReach, blurReach, 0) * 2);
    return RectangleMeetsOutline(inLight.Min().XY(), inLight.Max().XY(), seenOutline);
}

void ShadowMap::Draw(const Light& sun, DrawList& list, ShaderValues& passValues) {
    const bool soft = CastsSoftShadows(sun);
    const float blur = BlurTexels(sun);
    texture->filterMode = soft ? FilterMode::Bilinear : FilterMode::Point;

    ShaderValues casterValues;
    // The same keyword that DrawList looks for when it decides whether a material can cast.
    casterValues.SetKeyword("SHADOW_PASS", true);
    // Binds the map before the clear below, which works on the bound target.
    gl::DescribeView(casterValues, viewProjection, gl::BindTarget(texture));
    gl::ClearTarget({});
    // A wider blur compares texels farther away, so the bias grows with it: 1.5 soft texels give 2
    // + 2.1 = 4.1.
    gl::SetDepthBias((soft ? 2 : 1.2f) + blur * 1.4f);
    list.DrawShadowCasters(casterValues);
    // Back to the default, or the draws that follow would be biased too.
    gl::SetDepthBias();

    // Scales first and then moves, which takes clip space from -1..1 to 0..1 on every axis.
    const Matrix4 clipToTexture = Matrix4::Translate(Vector3::ONE / 2) * Matrix4::Scale(Vector3::ONE / 2);
    passValues.SetKeyword("SUN_SHADOWS", true);
    // A soft light with softness 0 keeps the bilinear filter but goes without the blur.
    passValues.SetKeyword("SOFT_SHADOWS", blur > 0);
    passValues.SetTexture("_ShadowMap", texture);
    passValues.SetMatrix("_ShadowMatrix", clipToTexture * viewProjection);
    // The blur is given as a share of the map's width, so the shader need not know its size.
    passValues.SetVector("_ShadowParameters", {Math::Clamp01(sun.shadowStrength), blur / texture->Width(), 0, 0});
}

}  // namespace engine
