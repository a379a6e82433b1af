/*
 * Serves the terrain's atlas data and colliders: it reads a sprite's role from its type, looks up
 * surfaces by group, packs an atlas cell into one float and builds prisms to collide with. These
 * pieces stand mostly apart. The one chain leads from a sprite's rectangle to an outline, then to
 * a prism mesh, then to an object with a convex collider.
 */
#include "game/environment/MireTerrainAtlas.h"

#include <bit>
#include <cctype>

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/DeformingGrass.h"
#include "game/rendering/sprites/MireAtlas.h"

namespace hollowmere {

REFLECT(MireTerrainSpriteDefinition) {
    FIELD(name);
    FIELD(tx);
    FIELD(x);
    FIELD(y);
    FIELD(w);
    FIELD(h);
    FIELD(type);
}

REFLECT(MireTerrainSpriteGroup, Object) {
    FIELD(name);
    FIELD(sprites);
}

REFLECT(MireTerrainAtlas, Asset) {
    FIELD(atlases);
    FIELD(textures);
    FIELD(spriteGroups);
}

using TerrainGroupSurfacePair = MireTerrainSurfaceConfiguration::TerrainGroupSurfacePair;

REFLECT(TerrainGroupSurfacePair) {
    FIELD(group);
    FIELD(surfaceType);
}

REFLECT(MireTerrainSurfaceConfiguration, Asset) { FIELD(surfacePairs); }

REFLECT(MireTerrainCollider, Behaviour) {
    FIELD(depth);
    FIELD(surfaceType);
    FIELD(collider);
}

REFLECT(MireTerrainCollidersGroup, Behaviour) { FIELD(colliders); }

REFLECT(MireTerrainDeformingGrassTileBackup) {
    FIELD(tileX);
    FIELD(tileY);
    FIELD(grassMesh);
    FIELD(coords);
    FIELD(atlas);
}

REFLECT(MireTerrainDeformingGrassBackup, Asset) {
    FIELD(terrainObjectName);
    FIELD(sceneName);
    FIELD(tiles);
}

REFLECT(MireTerrainDecal, Behaviour) {}

REFLECT(MireTerrainMeshRoot, Behaviour) {}

namespace {

constexpr char DEFAULT_SPRITE_TYPE[] = "C";

}  // namespace

void MireTerrainSpriteDefinition::GetTypeAndIndex(std::string& roleType, int& index) const {
    // Only the last digit is split off: "C2" gives "C" and 2, "C12" gives "C1" and 2, and a plain
    // "C" gives index 0. A type that is a single digit stays whole. The cast matters because
    // isdigit is undefined for a negative char.
    const bool hasVariant = type.size() > 1 && std::isdigit(static_cast<unsigned char>(type.back()));
    roleType = hasVariant ? type.substr(0, type.size() - 1) : type;
    index = hasVariant ? type.back() - '0' : 0;
}

const MireTerrainSpriteDefinition* MireTerrainSpriteGroup::GetDefaultSprite() {
    if (sprites.IsEmpty()) return nullptr;
    // The search runs once and its index is kept, so the sprites must not be reordered or removed
    // after the first call. The match is exact: "C2" does not count, and without a plain "C" the
    // first sprite is taken.
    if (!defaultSprite) {
        const int centre = sprites.FindIndex([](const auto& sprite) { return sprite.type == DEFAULT_SPRITE_TYPE; });
        defaultSprite = centre >= 0 ? centre : 0;
    }
    return &sprites[*defaultSprite];
}

// The first pair that names the group wins, so a later duplicate has no effect.
SurfaceType MireTerrainSurfaceConfiguration::GetSurfaceTypeByGroupId(std::string_view group) const {
    for (const TerrainGroupSurfacePair& pair : surfacePairs) {
        if (pair.group == group) return pair.surfaceType;
    }
    return SurfaceType::None;
}

void MireTerrainCollidersGroup::OnCreate() {
    // Inactive children are included, so one that is switched on later does not draw either.
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->materials.Clear();
        // Without a material a renderer would fall back on the default one.
        renderer->SetEnabled(false);
    }
}

// Takes away this component, not the object it sits on.
void MireTerrainMeshRoot::OnCreate() { Destroy(this); }

namespace MireTerrainMath {

// Keeps the bits, not the value: 1.0 becomes 1065353216.
uint32_t FloatToUint(float value) { return std::bit_cast<uint32_t>(value); }

float UintToFloat(uint32_t value) { return std::bit_cast<float>(value); }

// x 3, y 2 on texture 1 gives 10204. The added 1 keeps the first cell of texture 0 from packing to
// zero. x must stay below 99 and y below 100, or they run into the next part, and a float holds
// whole numbers exactly only up to 16777216.
float PackShaderValue(int x, int y, int textureId) { return static_cast<float>(y * 100 + x + textureId * 10000 + 1); }

void UnpackShaderValue(float value, int& x, int& y, int& textureId) {
    textureId = static_cast<int>(value / 10000);
    y = static_cast<int>(std::fmod(value, 10000.0f) / 100);
    x = static_cast<int>(std::fmod(value, 100.0f));
}

}  // namespace MireTerrainMath

namespace MireTerrainSurfaceUtility {

// Outline point i becomes vertex 2i at the bottom and 2i + 1 at the top, followed by the two cap
// centres: four points give vertices 0 to 7, then 8 and 9. The caps fan out from the origin, so
// the outline has to run around it.
Ref<Mesh> PrismOverOutline(const List<Vector2>& outline, float height) {
    const int count = outline.Count();
    MeshData data;
    for (const Vector2& point : outline) {
        data.positions.push_back({point.x, point.y, 0});
        data.positions.push_back({point.x, point.y, height});
    }
    data.positions.push_back({0, 0, 0});
    data.positions.push_back({0, 0, height});
    const int bottom = 2 * count;
    const int top = bottom + 1;
    std::vector<int>& triangles = data.subMeshes.emplace_back();
    for (int i = 0; i < count; ++i) {
        // Wraps round to close the wall: with four points, the last one joins point 0.
        const int j = (i + 1) % count;
        triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * j});
        triangles.insert(triangles.end(), {2 * j, 2 * i + 1, 2 * j + 1});
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        triangles.insert(triangles.end(), {bottom, 2 * i, 2 * j});
        // Wound the other way from the bottom cap, so that both caps agree with the walls on which
        // side is out.
        triangles.insert(triangles.end(), {2 * i + 1, top, 2 * j + 1});
    }
    data.RecalculateNormals();
    return New<Mesh>(std::move(data));
}

Ref<SceneObject> GenerateObjectWithColliderFromOutline(std::string name, const List<Vector2>& outline, float height) {
    const Ref<SceneObject> object = New<SceneObject>(std::move(name));
    const Ref<Mesh> mesh = PrismOverOutline(outline, height);
    // The collider and the filter share one mesh. No renderer is added here, so the object has a
    // shape to collide with but does not draw.
    object->AddComponent<MeshFilter>()->mesh = mesh;
    const Ref<MeshCollider> collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->SetConvex(true);
    return object;
}

Ref<SceneObject> GenerateObjectWithColliderFromSprite(const Ref<Sprite>& sprite, float height) {
    const Rect rect = sprite->LocalRect();
    // The corners run clockwise from the lower left. They are measured from the sprite's local
    // origin, which is also where the prism's caps have their centre.
    const List<Vector2> outline{
        {rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.YMin()}};
    return GenerateObjectWithColliderFromOutline(sprite->Name(), outline, height);
}

}  // namespace MireTerrainSurfaceUtility

}  // namespace hollowmere
