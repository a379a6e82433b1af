#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/decals/DecalLayerBand.h"

namespace engine {
class Tween;
}

namespace hollowmere {

class GroundDecalsCollection;

// What fights leave on the ground: decals and the blood puddles of the dying.
class IFightDecal {
public:
    virtual ~IFightDecal() = default;
    virtual int SortingGroup() const { return 0; }
    virtual float GroupYOffset() const { return 0; }
    virtual Ref<Component> SpawnDecal(Vector3 position, Direction orientation, std::string customDeathEffectId) = 0;
};

// A decal lying on the ground, one of whose variants shows. It ages and is taken away by its collection.
class GroundDecal : public Behaviour, public IFightDecal {
public:
    static constexpr float X_SCALE = 1.25f;  // sideways decals are stretched to make up for the view
    static constexpr float Z_SCALE = 1.0f;
    static constexpr int INVALID_DEPTH_LAYER = -1;

    float TimeToLive = 10;  // seconds
    float Lifetime = 0;     // seconds since it was spawned
    int CellX = 0;
    int CellZ = 0;
    int DepthLayer = INVALID_DEPTH_LAYER;
    DecalLayerBand LayerBand = DecalLayerBand::Blood;
    Weak<GroundDecalsCollection> OwnerCollection;
    Vector3 GroundPosition;  // without the layer's offset

    int SortingGroup() const override { return sortingGroup; }
    float GroupYOffset() const override { return groupYOffset; }
    Ref<Component> SpawnDecal(Vector3 position, Direction orientation, std::string customDeathEffectId) override;

    void SetPlacementMetadata(int cellX, int cellZ, int depthLayer, DecalLayerBand layerBand,
                              const Ref<GroundDecalsCollection>& owner, Vector3 groundPosition);
    void ClearPlacementMetadata();
    void Rotate(Direction orientation);
    void ActivateRandomDecal();
    void ActivateDecalByName(std::string_view name);

protected:
    void OnCreate() override;

private:
    REFLECTED(GroundDecal);

    void SetDropProgress(float progress);

    List<Weak<SceneObject>> decalObjs;  // the variants
    bool animateY = false;              // drops onto the ground when spawned
    float maxYOffset = 0.5f;
    float animDuration = 1;  // seconds
    Curve scaleCurve = Curve::EaseInOut(0, 1, 1, 0);
    int sortingGroup = 0;
    float groupYOffset = 0;
    Vector3 spawnPosition;
    Ref<Tween> drop;
};

}  // namespace hollowmere
