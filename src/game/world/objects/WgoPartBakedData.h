#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/foundation/GameRes.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"

namespace engine {
class BoxCollider;
class Mesh;
class Template;
}  // namespace engine

namespace hollowmere {

// A navigation point of a part's template, relative to the object.
class GDPointBakedData : public Object {
public:
    std::string id;
    std::string customTag;
    Direction direction = Direction::None;
    Vector3 localPosition;
    bool isTransitPoint = false;
    std::string transitToGdPointId;
    std::string worldIdToTransit;
    bool enabled = true;
    List<std::string> nextGdPointIds;

private:
    REFLECTED(GDPointBakedData);
};

// What the world knows of a part's template without loading it. Whatever depends on the shown state is kept per
// state hash (`WgoPartData::GetStateHash`), which saves use too.
class WgoPartBakedData : public Object {
public:
    class PlannerMeshData : public Object {
    public:
        int hash = 0;
        List<Vector3> vertices;
        List<int> triangles;  // three vertex indices each

    private:
        REFLECTED(PlannerMeshData);
    };

    class GraphUpdateSceneBoxData : public Object {
    public:
        int hash = 0;
        Vector3 localCenter;  // relative to the object
        Vector3 size{1, 1, 1};
        bool setWalkability = false;
        bool updatePhysics = false;
        int penaltyDelta = 0;

        void SetPenaltyDelta(int value) { penaltyDelta = value; }

    private:
        REFLECTED(GraphUpdateSceneBoxData);
    };

    class WgoPartDockPointsBakedData : public Object {
    public:
        int hash = 0;
        List<Ref<DockPointData::Baked>> dockPoints;  // in the order of the part's dock points
    };

    struct InternalBoundsData {
        int hash = 0;
        Rect rect;  // on the ground, relative to the object; y stands for the world's z
    };

    class GDPointsVariationBakedData : public Object {
    public:
        int hash = 0;
        List<Ref<GDPointBakedData>> gdPoints;

    private:
        REFLECTED(GDPointsVariationBakedData);
    };

    class CustomNavMeshCutPrefabEntryBakedData : public Object {
    public:
        Ref<Template> prefabRef;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale{1, 1, 1};

    private:
        REFLECTED(CustomNavMeshCutPrefabEntryBakedData);
    };

    class CustomNavMeshCutPrefabsVariationBakedData : public Object {
    public:
        int hash = 0;
        List<Ref<CustomNavMeshCutPrefabEntryBakedData>> entries;

    private:
        REFLECTED(CustomNavMeshCutPrefabsVariationBakedData);
    };

    using DockPointList = List<Ref<DockPointData::Baked>>;
    using GDPointList = List<Ref<GDPointBakedData>>;
    using CutEntryList = List<Ref<CustomNavMeshCutPrefabEntryBakedData>>;

    std::string id;  // of the part's template
    std::string prefabGuid;

    void Construct(std::string partId);
    static Ref<WgoPartBakedData> Empty();

    const List<Ref<WgoPartDockPointsBakedData>>& PointsList() const { return pointsList; }
    const GameRes& ModuleBuildingTypes() const { return moduleBuildingTypes; }
    // Of the cut that a working zombie makes in the navigation mesh; -1 for none.
    float RadiusSpehereCutter() const { return radiusSpehereCutter; }
    void SetRadiusSpehereCutter(float value) { radiusSpehereCutter = value; }
    bool HasChunkBounds() const { return hasChunkBounds; }
    const ChunkBoundsPair& ChunkBounds() const { return chunkBounds; }

    const OrderedMap<int, GDPointList>& VariationGDPointsDict();
    const OrderedMap<int, Rect>& VariationCollisionBoundsRectDict();
    const OrderedMap<int, DockPointList>& VariationDockPointsDict();
    const OrderedMap<int, Ref<PlannerMeshData>>& VariationPlannerMeshDict();
    const OrderedMap<int, Ref<GraphUpdateSceneBoxData>>& VariationGraphUpdateSceneBoxDict();
    const OrderedMap<int, CutEntryList>& VariationCustomNavMeshCutPrefabsDict();

    bool TryGetPlannerMeshData(int hash, Ref<PlannerMeshData>& data);
    bool TryGetGraphUpdateSceneBoxData(int hash, Ref<GraphUpdateSceneBoxData>& data);
    bool TryGetCustomNavMeshCutPrefabs(int hash, CutEntryList& entries);
    Ref<WgoPartDockPointsBakedData> GetDockPointsData(int index) const { return pointsList[index]; }
    // Whether the lists hold an entry of the state, without building the indexes.
    bool HasDockPointsData(int hash) const;
    bool HasCollisionBoundsRect(int hash) const;
    Rect GetCollisionBoundsRect(int index) const { return boundsData[index].rect; }
    static bool TryCreateMesh(const Ref<PlannerMeshData>& data, std::string meshName, Ref<Mesh>& mesh);

    // Writers of the bake
    void SetChunkBounds(const ChunkBoundsPair& bounds);
    void SetModuleBuildingTypes(const GameRes& types) { moduleBuildingTypes = types; }
    void SetCollisionBoundsRect(Rect rect, int hash);
    void SetDockPointsData(const List<Ref<DockPointData::Baked>>& dockPoints, int hash);
    void SetGDPointsBakedData(const GDPointList& points, int hash);
    void SetPlannerMeshData(const List<Vector3>& vertices, const List<int>& triangles, int hash);
    void SetGraphUpdateSceneBoxData(const Ref<GraphUpdateSceneBoxData>& box, int hash);
    void SetCustomNavMeshCutPrefabs(const CutEntryList& entries, int hash);

private:
    REFLECTED(WgoPartBakedData);

    List<Ref<WgoPartDockPointsBakedData>> pointsList;
    List<InternalBoundsData> boundsData;
    List<Ref<PlannerMeshData>> plannerMeshesData;
    List<Ref<GraphUpdateSceneBoxData>> graphUpdateSceneBoxesData;
    List<Ref<CustomNavMeshCutPrefabsVariationBakedData>> customNavMeshCutPrefabsBakedData;
    GameRes moduleBuildingTypes;
    float radiusSpehereCutter = -1;
    ChunkBoundsPair chunkBounds;
    bool hasChunkBounds = false;
    List<Ref<GDPointsVariationBakedData>> gdPointsBakedData;

    std::optional<OrderedMap<int, Rect>> variationCollisionBoundsRectDict;
    std::optional<OrderedMap<int, DockPointList>> variationDockPointsDict;
    std::optional<OrderedMap<int, Ref<PlannerMeshData>>> variationPlannerMeshDict;
    std::optional<OrderedMap<int, Ref<GraphUpdateSceneBoxData>>> variationGraphUpdateSceneBoxDict;
    std::optional<OrderedMap<int, GDPointList>> variationGDPointsDict;
    std::optional<OrderedMap<int, CutEntryList>> variationCustomNavMeshCutPrefabsDict;
};

// The authoring tool's asset of one part's record.
class WgoPartBakedDataAsset : public Asset {
public:
    Ref<WgoPartBakedData> Data() const { return bakedData; }
    std::string Id() const { return bakedData ? bakedData->id : std::string(); }
    void SetData(Ref<WgoPartBakedData> record) { bakedData = std::move(record); }

private:
    REFLECTED(WgoPartBakedDataAsset);
    Ref<WgoPartBakedData> bakedData;
};

// Authoring: a box that becomes a navigation graph update box. Removes itself in the game.
class WgoPartGraphUpdateSceneBoxMarker : public Behaviour {
public:
    Weak<BoxCollider> sourceBoxCollider;  // the one on the same object when unset
    bool setWalkability = true;
    bool updatePhysics = false;
    int penaltyDelta = 0;

    Ref<WgoPartBakedData::GraphUpdateSceneBoxData> ToBakedData(const Ref<Transform>& rootTransform, bool mirror);

protected:
    void OnCreate() override;

private:
    REFLECTED(WgoPartGraphUpdateSceneBoxMarker);
};

// Authoring: marks the mesh that becomes the planner mesh. Removes itself in the game.
class WgoPartPlannerMeshBakeMarker : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(WgoPartPlannerMeshBakeMarker);
};

}  // namespace hollowmere
