#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/audio/Surfaces.h"
#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Collider;
class Mesh;
class Sprite;
class Texture;
}  // namespace engine

namespace hollowmere {

class DeformingGrassAtlas;
class MireAtlas;

// One piece of ground art on the terrain atlas grid.
struct MireTerrainSpriteDefinition {
    std::string name;
    int tx = 0;  // which atlas texture; these five are bytes
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::string type = "-";  // the piece's role in its group, with an optional one-digit variant

    // "B2" is the role "B", variant 2; a one-character role has no variant.
    void GetTypeAndIndex(std::string& roleType, int& index) const;
};

// The pieces of one kind of ground.
class MireTerrainSpriteGroup : public Object {
public:
    std::string name;
    List<MireTerrainSpriteDefinition> sprites;

    // The centre piece, "C", else the first; kept once found.
    const MireTerrainSpriteDefinition* GetDefaultSprite();

private:
    REFLECTED(MireTerrainSpriteGroup);

    std::optional<int> defaultSprite;  // index into `sprites`
};

// The ground art that terrains are cut from.
class MireTerrainAtlas : public Asset {
public:
    static constexpr int GRID_SIZE = 48;

    List<Ref<MireAtlas>> atlases;
    List<Ref<Texture>> textures;
    List<Ref<MireTerrainSpriteGroup>> spriteGroups;

private:
    REFLECTED(MireTerrainAtlas);
};

// Which walking surface each group of ground art is.
class MireTerrainSurfaceConfiguration : public MireSingletonSO<MireTerrainSurfaceConfiguration> {
public:
    struct TerrainGroupSurfacePair {
        std::string group;
        SurfaceType surfaceType = SurfaceType::None;
    };

    List<TerrainGroupSurfacePair> surfacePairs;

    SurfaceType GetSurfaceTypeByGroupId(std::string_view group) const;

private:
    REFLECTED(MireTerrainSurfaceConfiguration);
};

// A collider of the ground that tells footsteps what they walk on.
class MireTerrainCollider : public Behaviour, public IOrderedSurface {
public:
    int Depth() const override { return depth; }
    SurfaceType GetSurfaceType() const override { return surfaceType; }

    int depth = 0;  // the lowest lies on top
    SurfaceType surfaceType = SurfaceType::None;
    Weak<Collider> collider;

private:
    REFLECTED(MireTerrainCollider);
};

// The terrain's colliders, which stay in physics but are never drawn.
class MireTerrainCollidersGroup : public Behaviour {
public:
    List<Weak<MireTerrainCollider>> colliders;

protected:
    void OnCreate() override;

private:
    REFLECTED(MireTerrainCollidersGroup);
};

// A saved copy of a terrain's grass, kept while editing.
struct MireTerrainDeformingGrassTileBackup {
    int tileX = 0;
    int tileY = 0;
    Ref<Mesh> grassMesh;
    List<Vector3> coords;
    Ref<DeformingGrassAtlas> atlas;
};

class MireTerrainDeformingGrassBackup : public Asset {
public:
    std::string terrainObjectName;
    std::string sceneName;
    List<MireTerrainDeformingGrassTileBackup> tiles;

private:
    REFLECTED(MireTerrainDeformingGrassBackup);
};

// Marks for the tools that build terrains.
class MireTerrainDecal : public Behaviour {
private:
    REFLECTED(MireTerrainDecal);
};

class MireTerrainMeshRoot : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(MireTerrainMeshRoot);
};

// How the terrain shader reads its tile values.
namespace MireTerrainMath {

uint32_t FloatToUint(float value);
float UintToFloat(uint32_t value);
// One float for a place on the atlas grid and its texture.
float PackShaderValue(int x, int y, int textureId);
void UnpackShaderValue(float value, int& x, int& y, int& textureId);

}  // namespace MireTerrainMath

namespace MireTerrainSurfaceUtility {

// A prism standing on the outline, `height` high, with a convex collider of it.
Ref<SceneObject> GenerateObjectWithColliderFromOutline(std::string name, const List<Vector2>& outline, float height);
// The sprite's rectangle is its outline.
Ref<SceneObject> GenerateObjectWithColliderFromSprite(const Ref<Sprite>& sprite, float height);
Ref<Mesh> PrismOverOutline(const List<Vector2>& outline, float height);

}  // namespace MireTerrainSurfaceUtility

}  // namespace hollowmere
