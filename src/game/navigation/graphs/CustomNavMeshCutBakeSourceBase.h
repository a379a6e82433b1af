#pragma once

#include "engine/navigation/NavMeshCut.h"
#include "game/Prelude.h"
#include "game/navigation/graphs/ICustomNavMeshCut.h"

namespace engine {
class BoxCollider;
class Mesh;
class MeshFilter;
class SphereCollider;
}  // namespace engine

namespace hollowmere {

class WgoPart;

// A cut shape on a part template. A bakable one is folded into the part's baked data and comes back as a spawned
// custom cut, so the original switches itself off in play.
class CustomNavMeshCutBakeSourceBase : public Behaviour, public ICustomNavMeshCut {
public:
    bool bakable = false;

    bool Bakable() const { return bakable; }
    Ref<Transform> BakeTransform() { return GetTransform(); }
    // Inside a build-mode preview, which must not cut.
    bool IsUnderTempPreview();

    void OnCustomNavMeshCutSpawn(Ref<WgoData> wgoData, Ref<WgoPartData> wgoPartData) override;

protected:
    void OnCreate() override;

private:
    REFLECTED(CustomNavMeshCutBakeSourceBase);
};

// A cut the size of a box collider.
class NavMeshCutBoxCustom : public CustomNavMeshCutBakeSourceBase {
public:
    Weak<NavMeshCut> navmeshCut;
    Weak<BoxCollider> boxCollider;
    bool dontUseCut = false;
    RadiusExpansionMode radiusExpansionMode = RadiusExpansionMode::ExpandByAgentRadius;

    // Copies the collider into the cut.
    void UpdateNavMeshCut();

protected:
    void OnCreate() override;

private:
    REFLECTED(NavMeshCutBoxCustom);
};

// A round cut the size of a sphere collider.
class NavMeshCutSphereCustom : public CustomNavMeshCutBakeSourceBase {
public:
    Weak<NavMeshCut> navmeshCut;
    Weak<SphereCollider> sphereCollider;
    bool dontUseCut = false;

    void UpdateNavMeshCut();

protected:
    void OnCreate() override;

private:
    REFLECTED(NavMeshCutSphereCustom);
};

// A cut shaped by a mesh of the object.
class NavMeshCutMeshFilter : public CustomNavMeshCutBakeSourceBase {
public:
    enum class NavMeshCutMeshFilterMode { MeshFilter, EditableMesh };

    NavMeshCutMeshFilterMode mode = NavMeshCutMeshFilterMode::MeshFilter;
    Weak<NavMeshCut> navmeshCut;
    Weak<MeshFilter> meshFilter;
    Weak<MeshFilter> editableMesh;  // the mesh being modelled, when the mode asks for it

protected:
    void OnFirstFrame() override;

private:
    REFLECTED(NavMeshCutMeshFilter);

    Ref<Mesh> ChosenMesh() const;
};

// A cut following the baked outline of a part's current state.
class NavMeshCutPlannerMesh : public CustomNavMeshCutBakeSourceBase {
public:
    // Stands for the part's current state.
    static constexpr int CURRENT_STATE_HASH = std::numeric_limits<int>::min();

    Weak<NavMeshCut> navmeshCut;
    Weak<WgoPart> wgoPart;
    bool dontUseCut = false;

    void SyncNavMeshCut(int stateHash);
    void TryResolveReferences();
    void TrySubscribe();
    void TryUnsubscribe();
    void HandleWgoPartStateChanged(std::string variationId, int rotationIndex);

    void OnCustomNavMeshCutSpawn(Ref<WgoData> wgoData, Ref<WgoPartData> wgoPartData) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    REFLECTED(NavMeshCutPlannerMesh);

    Ref<WgoPartData> PartData() const;
    std::string MeshNamePrefix() const;

    OrderedMap<int, Ref<Mesh>> cachedMeshesByHash;
    Ref<WgoPartData> subscribedData;
};

}  // namespace hollowmere
